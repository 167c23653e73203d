import QtQuick
import Varaqon.Common
import Varaqon.Core

// The bookmark of the track the player shows (the playing one when it plays this audiobook,
// else the prepared first track): filled while bookmarked. Not shown without such a track.
IconButton {
    id: button
    objectName: "audioBookmarkButton"
    required property AudioDetailsController details

    visible: button.details.hasCurrentTrack
    checked: button.details.currentTrackSaved
    iconName: button.checked ? "bookmark_filled.svg" : "bookmark.svg"
    iconColor: button.checked ? Theme.green : Theme.icon
    toolTipText: button.checked ? qsTr("audio.remove_bookmark") : qsTr("audio.add_bookmark")
    onClicked: button.details.toggleCurrentBookmark()
}
