import QtQuick
import Varaqon.Common
import Varaqon.Core

// The shop: every title that can still be bought, with prices. The bar's "books" choice
// toggles between e-books and every kind, "audiobooks" chooses audiobooks (and, pressed again,
// returns to every kind). An empty shop says that everything is bought, unless the catalogue
// could not be fetched, which it says with a retry button.
PageWithTitle {
    id: page
    objectName: "shoppingPage"

    SortingButtonList {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        libraryMode: false
        firstSelected: ShoppingBloc.bookType === BookType.BookType.book
        secondSelected: ShoppingBloc.bookType === BookType.BookType.audios
        sortingType: ShoppingBloc.sortingType
        isAscending: ShoppingBloc.isAscending
        onFirstPressed: ShoppingBloc.pressBooks()
        onSecondPressed: ShoppingBloc.pressAudios()
        onSortChosen: (sortingType) => ShoppingBloc.selectSorting(sortingType)
    }

    BookListPage {
        id: grid
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: bar.gap }
        model: ShoppingBloc.list
        showPrices: true
    }

    BookListStatus {
        anchors.fill: grid
        count: grid.count
        showPrices: true
        loading: ShoppingBloc.status === SubmissionStatus.SubmissionStatus.inProgress && ShoppingBloc.search.length === 0
        failed: ShoppingBloc.status === SubmissionStatus.SubmissionStatus.failure
        searching: ShoppingBloc.search.length > 0
        emptyIcon: "shopping-cart.svg"
        emptyText: qsTr("shop.buyed_all_books")
        onRetry: {
            ShoppingBloc.start(false)
            BookBloc.start()
        }
    }
}
