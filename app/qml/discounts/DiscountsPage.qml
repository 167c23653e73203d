import QtQuick
import Varaqon.Common
import Varaqon.Core

// The titles on sale: discounted titles that can still be bought, with their badges and
// struck-through old prices, of every kind until "books" or "audiobooks" is chosen.
PageWithTitle {
    id: page
    objectName: "discountsPage"

    readonly property BookBloc discounts: BookBloc.copyFor(PageType.PageType.discount, "")

    Component.onCompleted: page.discounts.getPagination()
    Component.onDestruction: page.discounts.close()

    function choose(type: string) {
        page.discounts.changeType(type)
        page.discounts.getPagination()
    }

    SortingButtonList {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        libraryMode: false
        firstSelected: page.discounts.type === "book"
        secondSelected: page.discounts.type === "audiobook"
        sortingType: page.discounts.sortingType
        isAscending: page.discounts.isAscending
        onFirstPressed: page.choose("book")
        onSecondPressed: if (page.discounts.type !== "audiobook") page.choose("audiobook")
        onSortChosen: (sortingType) => page.discounts.selectSorting(sortingType)
    }

    BookListPage {
        id: grid
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: bar.gap }
        model: page.discounts.list
        showPrices: true
    }

    BookListStatus {
        anchors.fill: grid
        count: grid.count
        showPrices: true
        loading: !!ShoppingBloc && ShoppingBloc.status === SubmissionStatus.SubmissionStatus.inProgress
                 && page.discounts.search.length === 0
        failed: !!ShoppingBloc && ShoppingBloc.status === SubmissionStatus.SubmissionStatus.failure
        searching: page.discounts.search.length > 0
        emptyIcon: "shopping-cart.svg"
        emptyText: qsTr("book.discounts_empty")
        onRetry: {
            ShoppingBloc.start(false)
            BookBloc.start()
        }
    }
}
