import QtQuick
import Varaqon.Common
import Varaqon.Core

// The applications the signed-in user owns, newest first: the stored list at once, then the
// shop's list. Its heading is not translated. A tile opens the book page like every other.
PageWithTitle {
    id: page
    objectName: "appsPage"
    title: "Apps"

    AppsBloc {
        id: appsBloc
        Component.onCompleted: start()
    }

    BookListPage {
        id: grid
        objectName: "appsGrid"
        anchors.fill: parent
        model: appsBloc.apps
        showPrices: false
    }

    BookListStatus {
        anchors.fill: parent
        count: grid.count
        loading: appsBloc.loading
        emptyIcon: "app_store.svg"
        emptyText: qsTr("apps.empty")
    }
}
