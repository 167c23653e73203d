import QtQuick
import QtQuick.Layouts
import Varaqon.Core

// The area of the selected page: exactly one page, switched without animation whenever
// NavigationBloc publishes an index. The authors and payments pages keep their state while
// another page is shown; the others are built anew each time they are shown.
StackLayout {
    id: area
    objectName: "pageArea"
    currentIndex: NavigationBloc.index

    // In the order of the navigation positions.
    PageSlot {
        shown: area.currentIndex === 0
        page: "qrc:/qt/qml/Varaqon/Catalogue/SarvozPage.qml"
    }
    PageSlot {
        shown: area.currentIndex === 1
        page: "qrc:/qt/qml/Varaqon/Catalogue/BooksPage.qml"
    }
    PageSlot {
        shown: area.currentIndex === 2
        page: "qrc:/qt/qml/Varaqon/Catalogue/AudioPage.qml"
    }
    PageSlot {
        shown: area.currentIndex === 3
        page: "qrc:/qt/qml/Varaqon/Catalogue/ShoppingPage.qml"
    }
    PageSlot {
        shown: area.currentIndex === 4
        page: "qrc:/qt/qml/Varaqon/Catalogue/DiscountsPage.qml"
    }
    PageSlot {
        shown: area.currentIndex === 5
        keptAlive: true
        page: "qrc:/qt/qml/Varaqon/Shell/NavigatorPage.qml"
        pageProperties: ({ page: "authors" })
    }
    PageSlot {
        shown: area.currentIndex === 6
        page: "qrc:/qt/qml/Varaqon/Catalogue/BookmarksPage.qml"
    }
    PageSlot {
        shown: area.currentIndex === 7
        page: "qrc:/qt/qml/Varaqon/Catalogue/MyReadBooksPage.qml"
    }
    PageSlot {
        shown: area.currentIndex === 8
        keptAlive: true
        page: "qrc:/qt/qml/Varaqon/Shell/NavigatorPage.qml"
        pageProperties: ({ page: "payments" })
    }
    PageSlot {
        shown: area.currentIndex === 9
        page: "qrc:/qt/qml/Varaqon/Catalogue/AppsPage.qml"
    }
}
