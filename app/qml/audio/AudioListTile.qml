import QtQuick
import Varaqon.Common
import Varaqon.Core

// One track of the panel: its title in the interface's script (at most two lines, the search
// text highlighted), its length, and at the end a bookmark icon (bookmarks list), a delete
// icon (file present) or its download button. Selected while the player is on it. A tap
// plays or pauses it when its file is present and does nothing otherwise.
AppItemDelegate {
    id: tile
    required property AudioDetailsController details
    required property int row
    required property string title
    required property string durationText
    required property bool downloaded
    required property bool downloading
    required property bool queued
    required property string downloadLabel
    required property real progress
    required selected
    property bool bookmarksMode: false
    // The title as rich text with the matches marked; empty: the plain title.
    property string highlightedTitle: ""
    // The row's buttons are in the Tab order while the row is the list's current one.
    readonly property int buttonFocus: tile.ListView.isCurrentItem ? Qt.StrongFocus : Qt.ClickFocus

    readonly property color textColor: tile.selected ? Theme.onGreen : Theme.text

    implicitHeight: Math.max(56, texts.implicitHeight + 20)
    text: tile.title
    Accessible.name: tile.text
    onClicked: tile.details.tapTrack(tile.row)

    // Over the background; a child rather than the content item, which may hold no ids.

    Item {

        anchors.fill: parent
        Column {
            id: texts
            anchors {
                left: parent.left; leftMargin: 12; right: end.left; rightMargin: 10
                verticalCenter: parent.verticalCenter
            }
            spacing: 2
            Text {
                objectName: "trackTitle"
                width: parent.width
                text: tile.highlightedTitle.length > 0 ? tile.highlightedTitle : tile.title
                textFormat: tile.highlightedTitle.length > 0 ? Text.StyledText : Text.PlainText
                color: tile.textColor
                font.pixelSize: 15
                font.weight: tile.selected ? Font.DemiBold : Font.Medium
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                text: tile.durationText
                textFormat: Text.PlainText
                color: tile.selected ? Theme.onGreen : Theme.hint
                font.pixelSize: 12
            }
        }

        Item {
            id: end
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: childrenRect.width
            height: childrenRect.height

            IconButton {
                objectName: "removeBookmarkButton"
                visible: tile.bookmarksMode
                iconName: "bookmark_filled.svg"
                iconColor: tile.selected ? Theme.onGreen : Theme.green
                iconSize: 22
                implicitWidth: 36
                implicitHeight: 36
                focusPolicy: tile.buttonFocus
                toolTipText: qsTr("audio.remove_bookmark")
                onClicked: tile.details.removeBookmark(tile.row)
            }
            IconButton {
                objectName: "deleteTrackButton"
                visible: !tile.bookmarksMode && tile.downloaded
                iconName: "trash.svg"
                iconColor: tile.selected ? Theme.onGreen : Theme.icon
                iconSize: 22
                implicitWidth: 36
                implicitHeight: 36
                focusPolicy: tile.buttonFocus
                toolTipText: qsTr("audio.delete_file")
                onClicked: tile.details.deleteTrack(tile.row)
            }
            DownloadButtonItem {
                objectName: "trackDownloadButton"
                focusPolicy: tile.buttonFocus
                visible: !tile.bookmarksMode && !tile.downloaded
                label: tile.downloadLabel
                isDownloading: tile.downloading || tile.queued
                progress: tile.downloading ? tile.progress : 0
                onTapped: tile.downloading || tile.queued ? tile.details.cancelTrack(tile.row)
                                                          : tile.details.downloadTrack(tile.row)
            }
        }
    }
}
