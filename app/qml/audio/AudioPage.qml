import QtQuick
import Varaqon.Common
import Varaqon.Core

// The audiobooks the user owns: the bar in library mode ("all" or "only downloaded", and the
// sort menu) over the grid of their covers. The page's own list machine is built when the page
// opens; it follows the header search, the catalogue's changes and the deletion of an
// audiobook's tracks. A cover opens the book page, whose listen button opens the details page.
PageWithTitle {
    id: page
    objectName: "audioPage"

    readonly property BookBloc audios: BookBloc.copyFor(PageType.PageType.audios, "audiobook")
    readonly property bool catalogueFailed: !!ShoppingBloc
        && ShoppingBloc.status === SubmissionStatus.SubmissionStatus.failure
    readonly property bool catalogueLoading: !!ShoppingBloc
        && (ShoppingBloc.status === SubmissionStatus.SubmissionStatus.inProgress
            || ShoppingBloc.status === SubmissionStatus.SubmissionStatus.initial)

    Component.onCompleted: page.audios.getPagination()
    Component.onDestruction: page.audios.close()

    SortingButtonList {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        libraryMode: true
        firstSelected: !page.audios.downloaded
        secondSelected: page.audios.downloaded
        sortingType: page.audios.sortingType
        isAscending: page.audios.isAscending
        onFirstPressed: page.audios.downloadedOrAll(false)
        onSecondPressed: if (!page.audios.downloaded) page.audios.downloadedOrAll(true)
        onSortChosen: (sortingType) => page.audios.selectSorting(sortingType)
    }

    BookListPage {
        id: grid
        objectName: "audioGrid"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: bar.gap }
        model: page.audios.list
        showPrices: false
        Accessible.name: qsTr("nav.audios")
    }

    BookListStatus {
        objectName: "audioPageStatus"
        anchors.fill: grid
        count: grid.count
        loading: page.catalogueLoading && !page.audios.downloaded && page.audios.search.length === 0
                 && !!AuthBloc && AuthBloc.signedIn === true
        failed: page.catalogueFailed && !page.audios.downloaded
        searching: page.audios.search.length > 0
        emptyIcon: "headphones.svg"
        emptyText: page.audios.downloaded ? qsTr("audio.empty_downloaded") : qsTr("audio.empty")
        onRetry: {
            ShoppingBloc.start(false)
            BookBloc.start()
        }
    }
}
