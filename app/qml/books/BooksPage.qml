import QtQuick
import Varaqon.Common
import Varaqon.Core

// The user's books: the bar in library mode ("all" or "only downloaded", and the sort menu)
// over the grid of owned titles without prices. The page's own list machine is built when the
// page opens and follows the header search, the favourite toggles and catalogue changes.
PageWithTitle {
    id: page
    objectName: "booksPage"

    readonly property BookBloc books: BookBloc.copyFor(PageType.PageType.books)
    readonly property bool catalogueFailed: !!ShoppingBloc
        && ShoppingBloc.status === SubmissionStatus.SubmissionStatus.failure
    readonly property bool catalogueLoading: !!ShoppingBloc
        && (ShoppingBloc.status === SubmissionStatus.SubmissionStatus.inProgress
            || ShoppingBloc.status === SubmissionStatus.SubmissionStatus.initial)

    Component.onCompleted: page.books.getPagination()
    Component.onDestruction: page.books.close()

    SortingButtonList {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        libraryMode: true
        firstSelected: !page.books.downloaded
        secondSelected: page.books.downloaded
        sortingType: page.books.sortingType
        isAscending: page.books.isAscending
        onFirstPressed: page.books.downloadedOrAll(false)
        onSecondPressed: if (!page.books.downloaded) page.books.downloadedOrAll(true)
        onSortChosen: (sortingType) => page.books.selectSorting(sortingType)
    }

    BookListPage {
        id: grid
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: bar.gap }
        model: page.books.list
        showPrices: false
    }

    BookListStatus {
        anchors.fill: grid
        count: grid.count
        // Only the unfiltered list of a signed-in user waits for the catalogue.
        loading: page.catalogueLoading && !page.books.downloaded && page.books.search.length === 0
                 && !!AuthBloc && AuthBloc.signedIn === true
        failed: page.catalogueFailed && !page.books.downloaded
        searching: page.books.search.length > 0
        emptyText: page.books.downloaded ? qsTr("book.empty_downloaded") : qsTr("book.empty")
        onRetry: {
            ShoppingBloc.start(false)
            BookBloc.start()
        }
    }
}
