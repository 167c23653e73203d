pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Core

// The panel's track list: in the track list mode the download-all row comes first; in the
// bookmarks mode each row ends in a bookmark icon; in the search mode the search text is
// highlighted in the titles. The rows scroll.
Item {
    id: root
    required property AudioDetailsController details

    readonly property bool bookmarksMode: root.details.sectionType === SectionType.SectionType.bookmarks
    readonly property bool searchMode: root.details.sectionType === SectionType.SectionType.search
    // The search text in the interface's script, as the titles are shown.
    readonly property string highlight: root.searchMode && TextConverter
        ? TextConverter.toCurrentLocale(root.details.query) : ""

    HighlightedMatches { id: matches }

    DownloadingAllItems {
        id: downloadAll
        anchors { left: parent.left; right: parent.right; top: parent.top; rightMargin: 8 }
        visible: root.details.sectionType === SectionType.SectionType.sections && root.details.showDownloadAll
        details: root.details
    }

    RowListView {
        id: list
        objectName: "audioItemsList"
        anchors {
            left: parent.left; right: parent.right; top: downloadAll.visible ? downloadAll.bottom : parent.top
            bottom: parent.bottom; topMargin: downloadAll.visible ? 8 : 0
        }
        clip: true
        spacing: 4
        rightMargin: 8
        boundsBehavior: Flickable.StopAtBounds
        model: root.details.tracks
        reuseItems: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: AudioListTile {
            id: tile
            required property int index
            width: list.width - 8
            details: root.details
            row: tile.index
            bookmarksMode: root.bookmarksMode
            focusPolicy: Qt.ClickFocus
            onActiveFocusChanged: if (tile.activeFocus) list.currentIndex = tile.index
            highlightedTitle: root.highlight.length > 0
                              ? matches.styledText(root.highlight, tile.title,
                                                   tile.selected ? Theme.onGreen.toString() : Theme.green.toString())
                              : ""
        }
    }
}
