import QtQuick
import Varaqon.Common
import Varaqon.Core

// The favourites: the bookmarked titles with prices, e-books only at first; "books" flips
// between e-books only and both kinds, "audiobooks" chooses audiobooks only.
PageWithTitle {
    id: page
    objectName: "bookmarksPage"

    BookmarksList { id: favourites }

    SortingButtonList {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        libraryMode: false
        showSorting: false
        firstSelected: favourites.showBooks
        secondSelected: favourites.showAudios
        onFirstPressed: favourites.pressBooks()
        onSecondPressed: favourites.pressAudios()
    }

    BookListPage {
        id: grid
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: bar.gap }
        model: favourites.books
        showPrices: true
    }

    BookListStatus {
        anchors.fill: grid
        count: grid.count
        searching: (SearchBloc ? SearchBloc.query.length > 0 : false)
        emptyIcon: "bookmark.svg"
        emptyText: qsTr("book.favorites_empty")
    }
}
