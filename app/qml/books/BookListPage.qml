pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Core

// The book grid: as many columns of 245-wide tiles as the width allows (at least one), 12
// apart; each cell 349 high with prices, 320 without. Tiles are built as they scroll into
// view, so only visible covers are decoded. With `scrolls` false the grid does not scroll and
// its implicit height is that of its content, for nesting in a page that scrolls. Arrow keys
// move between tiles, Enter opens one.
GridView {
    id: grid
    objectName: "bookGrid"
    property bool showPrices: false
    property bool scrolls: true

    readonly property int gap: 12
    readonly property int columns: Math.max(1, Math.floor(width / 257))
    readonly property int tileHeight: showPrices ? 349 : 320

    cellWidth: Math.floor(width / columns)
    cellHeight: tileHeight + gap
    implicitHeight: scrolls ? 400 : contentHeight
    interactive: scrolls
    clip: scrolls
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: cellHeight
    reuseItems: true
    currentIndex: -1
    keyNavigationEnabled: true
    activeFocusOnTab: count > 0
    highlightFollowsCurrentItem: false
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Accessible.role: Accessible.List
    Accessible.name: qsTr("nav.books")

    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
    Keys.onReturnPressed: openCurrent()
    Keys.onEnterPressed: openCurrent()
    Keys.onSpacePressed: openCurrent()

    function openCurrent() {
        const cell = grid.currentItem as BookCell
        if (cell !== null)
            cell.open()
    }

    delegate: BookCell {}

    component BookCell: Item {
        id: cell
        required property int index
        required property var bookId
        required property string title
        required property string author
        required property string image
        required property string pricesum
        required property bool priceValid
        required property string oldPrice
        required property bool hasDiscount
        required property int discountPercent
        required property bool purchased
        required property bool isFavorite

        function open() { BookPageRouter.open(cell.bookId) }

        width: grid.cellWidth
        height: grid.cellHeight

        BookTile {
            objectName: "bookTile_" + cell.bookId
            anchors { left: parent.left; top: parent.top }
            width: grid.cellWidth - grid.gap
            height: grid.tileHeight
            bookId: cell.bookId
            title: cell.title
            author: cell.author
            image: cell.image
            showPrices: grid.showPrices
            pricesum: cell.pricesum
            priceValid: cell.priceValid
            oldPrice: cell.oldPrice
            hasDiscount: cell.hasDiscount
            discountPercent: cell.discountPercent
            purchased: cell.purchased
            isFavorite: cell.isFavorite
            highlighted: grid.activeFocus && grid.currentIndex === cell.index
            onOpened: {
                grid.currentIndex = cell.index
                cell.open()
            }
        }
    }
}
