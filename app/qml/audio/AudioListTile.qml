import QtQuick
import Varaqon.Core

// One track of the panel: its title in the interface's script (at most two lines, the search
// text highlighted), its length, and at the end a bookmark icon (bookmarks list), a delete
// icon (file present) or its download button. Selected while the player is on it. A tap
// plays or pauses it when its file is present and does nothing otherwise.
Rectangle {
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
    required property bool selected
    property bool bookmarksMode: false
    // The title as rich text with the matches marked; empty: the plain title.
    property string highlightedTitle: ""

    readonly property color textColor: tile.selected ? Theme.white : Theme.text

    implicitHeight: Math.max(56, texts.implicitHeight + 20)
    radius: 8
    color: tile.selected ? Theme.green
                         : (mouse.containsMouse || tile.activeFocus ? Theme.hover : "transparent")

    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: tile.title
    Accessible.selected: tile.selected
    Accessible.onPressAction: tile.details.tapTrack(tile.row)
    Keys.onReturnPressed: tile.details.tapTrack(tile.row)
    Keys.onEnterPressed: tile.details.tapTrack(tile.row)

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: tile.downloaded ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: tile.details.tapTrack(tile.row)
    }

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
            color: tile.selected ? Theme.white : Theme.hint
            font.pixelSize: 12
        }
    }

    Item {
        id: end
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: childrenRect.width
        height: childrenRect.height

        AudioIconButton {
            objectName: "removeBookmarkButton"
            visible: tile.bookmarksMode
            icon: "bookmark_filled.svg"
            iconColor: tile.selected ? Theme.white : Theme.green
            iconSize: 22
            implicitWidth: 36
            implicitHeight: 36
            tooltip: qsTr("audio.remove_bookmark")
            onClicked: tile.details.removeBookmark(tile.row)
        }
        AudioIconButton {
            objectName: "deleteTrackButton"
            visible: !tile.bookmarksMode && tile.downloaded
            icon: "trash.svg"
            iconColor: tile.selected ? Theme.white : Theme.icon
            iconSize: 22
            implicitWidth: 36
            implicitHeight: 36
            tooltip: qsTr("audio.delete_file")
            onClicked: tile.details.deleteTrack(tile.row)
        }
        DownloadButtonItem {
            objectName: "trackDownloadButton"
            visible: !tile.bookmarksMode && !tile.downloaded
            label: tile.downloadLabel
            isDownloading: tile.downloading || tile.queued
            progress: tile.downloading ? tile.progress : 0
            onTapped: tile.downloading || tile.queued ? tile.details.cancelTrack(tile.row)
                                                      : tile.details.downloadTrack(tile.row)
        }
    }
}
