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
    readonly property list<Component> pages: [
        Component { SarvozPage {} },
        Component { BooksPage {} },
        Component { AudioPage {} },
        Component { ShoppingPage {} },
        Component { DiscountsPage {} },
        Component { NavigatorPage { page: "authors" } },
        Component { BookmarksPage {} },
        Component { MyReadBooksPage {} },
        Component { NavigatorPage { page: "payments" } },
        Component { AppsPage {} }
    ]
    // Whether a position's page keeps its state while another one is shown.
    readonly property list<bool> keptAlive: [
        false, false, false, false, false, true, false, false, true, false
    ]

    Repeater {
        model: area.pages.length

        Loader {
            required property int index
            readonly property bool keptAlive: area.keptAlive[index]
            property bool everShown: false
            readonly property bool shown: area.currentIndex === index
            onShownChanged: if (shown) everShown = true
            Component.onCompleted: everShown = shown

            active: shown || (keptAlive && everShown)
            sourceComponent: area.pages[index]
        }
    }
}
