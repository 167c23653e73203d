import QtQuick
import Varaqon.Core

// The reader's side panel on the paper: the search-and-choice header and under it the
// contents, the bookmarks or the in-book search results, as `sectionType` says. It keeps no
// state of its own: the reader hands it the book's lists and the page at the top of the view,
// and it reports what the user asks for.
Rectangle {
    id: panel
    objectName: "bookSectionsWithHeaders"
    property var sections: []
    property var bookmarks: []
    // Page indexes, in page order.
    property var searchResult: []
    property string query: ""
    property int currentPage: 0
    property int sectionType: SectionType.SectionType.sections
    property string lang: "uz"
    property string bookTitle: ""
    // index => the page's HTML
    property var pageText: index => ""
    property color paperColor: Theme.paperWhite
    property color textColor: Theme.paperText
    property color inactiveIconColor: Theme.paperInactiveIcon

    signal jumpRequested(int index)
    signal searched(string text)
    signal removeBookmarkRequested(real id)
    signal sectionTypeChosen(int type)
    signal closeRequested()

    readonly property bool contentsShown: panel.sectionType === SectionType.SectionType.sections

    function focusSearch() { header.focusSearch() }

    // From the contents the first choice leaves the book; from the other lists it returns to
    // the contents and drops the search (the field keeps its text).
    function chooseFirst() {
        if (panel.contentsShown) {
            header.text = ""
            panel.closeRequested()
            return
        }
        panel.sectionTypeChosen(SectionType.SectionType.sections)
        panel.searched("")
    }

    color: panel.paperColor

    ReadingSectionHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        sectionType: panel.sectionType
        bookTitle: panel.bookTitle
        lang: panel.lang
        paperColor: panel.paperColor
        textColor: panel.textColor
        inactiveIconColor: panel.inactiveIconColor
        onSearchTapped: panel.sectionTypeChosen(SectionType.SectionType.search)
        onSearchEdited: text => {
            if (panel.sectionType !== SectionType.SectionType.search)
                panel.sectionTypeChosen(SectionType.SectionType.search)
            panel.searched(text)
        }
        onCleared: panel.searched("")
        onFirstChosen: panel.chooseFirst()
        onBookmarksChosen: panel.sectionTypeChosen(SectionType.SectionType.bookmarks)
    }

    Item {
        id: body
        anchors {
            left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom
            leftMargin: 8; topMargin: 16; bottomMargin: 8
        }

        BookSectionList {
            anchors.fill: parent
            visible: panel.contentsShown
            sections: panel.sections
            currentPage: panel.currentPage
            lang: panel.lang
            textColor: panel.textColor
            onJumpRequested: index => panel.jumpRequested(index)
        }

        BookmarkListWidget {
            anchors.fill: parent
            visible: panel.sectionType === SectionType.SectionType.bookmarks
            bookmarks: panel.bookmarks
            textColor: panel.textColor
            onJumpRequested: index => panel.jumpRequested(index)
            onRemoveRequested: id => panel.removeBookmarkRequested(id)
        }

        ReadingSearchResultList {
            anchors.fill: parent
            visible: panel.sectionType === SectionType.SectionType.search
            searchResult: visible ? panel.searchResult : []
            query: panel.query
            currentPage: panel.currentPage
            lang: panel.lang
            pageText: panel.pageText
            textColor: panel.textColor
            inactiveIconColor: panel.inactiveIconColor
            onJumpRequested: index => panel.jumpRequested(index)
        }
    }
}
