import QtQuick
import QtQuick.Layouts
import Varaqon.Catalogue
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
        sourceComponent: Component { SarvozPage {} }
    }
    PageSlot {
        shown: area.currentIndex === 1
        sourceComponent: Component { BooksPage {} }
    }
    PageSlot {
        shown: area.currentIndex === 2
        sourceComponent: Component { AudioPage {} }
    }
    PageSlot {
        shown: area.currentIndex === 3
        sourceComponent: Component { ShoppingPage {} }
    }
    PageSlot {
        shown: area.currentIndex === 4
        sourceComponent: Component { DiscountsPage {} }
    }
    PageSlot {
        shown: area.currentIndex === 5
        keptAlive: true
        sourceComponent: Component { NavigatorPage { page: "authors" } }
    }
    PageSlot {
        shown: area.currentIndex === 6
        sourceComponent: Component { BookmarksPage {} }
    }
    PageSlot {
        shown: area.currentIndex === 7
        sourceComponent: Component { MyReadBooksPage {} }
    }
    PageSlot {
        shown: area.currentIndex === 8
        keptAlive: true
        sourceComponent: Component { NavigatorPage { page: "payments" } }
    }
    PageSlot {
        shown: area.currentIndex === 9
        sourceComponent: Component { AppsPage {} }
    }
}
