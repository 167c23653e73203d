import QtQuick
import QtQuick.Layouts
import "../navigator"

// The area of the selected page: exactly one page, switched without animation whenever
// NavigationBloc publishes an index. The authors and payments pages keep their state while
// another page is shown; the others are built anew each time they are shown.
StackLayout {
    id: area
    objectName: "pageArea"
    currentIndex: navigationBloc.index

    readonly property var pages: [
        "qrc:/qml/sarvoz/SarvozPage.qml",
        "qrc:/qml/books/BooksPage.qml",
        "qrc:/qml/audio/AudioPage.qml",
        "qrc:/qml/shop/ShoppingPage.qml",
        "qrc:/qml/discounts/DiscountsPage.qml",
        "authors",
        "qrc:/qml/bookmarks/BookmarksPage.qml",
        "qrc:/qml/my_read_book/MyReadBooksPage.qml",
        "payments",
        "qrc:/qml/apps/AppsPage.qml"
    ]

    Repeater {
        model: area.pages

        Loader {
            id: slot
            readonly property bool keptAlive: modelData === "authors" || modelData === "payments"
            property bool everShown: false
            readonly property bool shown: area.currentIndex === index
            onShownChanged: if (shown) everShown = true
            Component.onCompleted: everShown = shown

            active: shown || (keptAlive && everShown)
            sourceComponent: keptAlive ? navigatorPage : null
            source: keptAlive ? "" : modelData

            Component {
                id: navigatorPage
                NavigatorPage { page: modelData }
            }
        }
    }
}
