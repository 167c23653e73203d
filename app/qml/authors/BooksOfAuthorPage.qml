import QtQuick
import Varaqon.Common
import Varaqon.Core

// The chosen author's e-books or audiobooks from the local catalogue, with the media choice
// and sorting of the filter bar; the header search filters the titles, whatever page it was
// typed on.
PageWithTitle {
    id: page
    objectName: "booksOfAuthorPage"
    // {authorId, authorName, photo} of the chosen author.
    property var author: ({})
    signal backRequested()

    title: page.author.authorName ?? ""
    back: true
    backAction: function() { page.backRequested() }

    onAuthorChanged: titles.setAuthorId(page.author.authorId ?? -1)

    AuthorBooksList { id: titles }

    SortingButtonList {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        libraryMode: false
        firstSelected: !titles.showAudios
        secondSelected: titles.showAudios
        sortingType: titles.sortingType
        isAscending: titles.isAscending
        onFirstPressed: titles.pressBooks()
        onSecondPressed: titles.pressAudios()
        onSortChosen: (sortingType) => titles.selectSorting(sortingType)
    }

    BookListPage {
        id: grid
        objectName: "authorBooksGrid"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: bar.gap }
        showPrices: false
        model: titles.books
    }

    BookListStatus {
        objectName: "authorBooksEmpty"
        anchors.fill: grid
        count: grid.count
        emptyIcon: titles.showAudios ? "headphones.svg" : "book.svg"
        emptyText: titles.showAudios ? qsTr("authors.no_audios") : qsTr("authors.no_books")
    }
}
