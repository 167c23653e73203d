import QtQuick
import Varaqon.Common
import Varaqon.Core

// The titles the user has read, without prices.
PageWithTitle {
    id: page
    objectName: "myReadBooksPage"

    MyReadBooksList { id: readBooks }

    BookListPage {
        id: grid
        anchors.fill: parent
        model: readBooks.books
        showPrices: false
    }

    BookListStatus {
        anchors.fill: parent
        count: grid.count
        searching: (SearchBloc ? SearchBloc.query.length > 0 : false)
        emptyIcon: "open_book.svg"
        emptyText: qsTr("book.read_empty")
    }
}
