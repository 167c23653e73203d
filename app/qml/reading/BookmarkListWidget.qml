pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Catalogue
import Varaqon.Core

// The book's bookmarks in file order, or a short note while there are none. The list is one
// Tab stop: Up and Down move between the bookmarks, Enter opens one.
Item {
    id: root
    property var bookmarks: []
    property color textColor: Theme.paperText
    signal jumpRequested(int index)
    signal removeRequested(real id)

    RowListView {
        id: list
        objectName: "bookmarkList"
        anchors.fill: parent
        model: root.bookmarks
        clip: true
        spacing: 4
        rightMargin: 8
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: BookmarkWidget {
            id: bookmark
            required property var modelData
            required property int index
            width: list.width - list.rightMargin
            bookmarkId: bookmark.modelData.id
            pageNumber: bookmark.modelData.pageNumber
            name: bookmark.modelData.name
            textColor: root.textColor
            focusPolicy: Qt.ClickFocus
            current: bookmark.ListView.isCurrentItem
            onActiveFocusChanged: if (bookmark.activeFocus) list.currentIndex = bookmark.index
            onJumpRequested: index => root.jumpRequested(index)
            onRemoveRequested: id => root.removeRequested(id)
        }
    }

    Text {
        objectName: "bookmarksEmpty"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 24 }
        visible: list.count === 0
        text: qsTr("reader.bookmarks_empty")
        color: root.textColor
        opacity: 0.7
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
