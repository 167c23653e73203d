pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Core

// The book grid: as many columns of 245-wide tiles as the width allows (at least one), 12
// apart; each cell 349 high with prices, 320 without. Tiles are built as they scroll into
// view, so only visible covers are decoded. With `scrolls` false the grid does not scroll and
// its implicit height is that of its content, for nesting in a page that scrolls. The grid is
// one Tab stop (its current tile, then that tile's favourite toggle); arrow keys move between
// tiles and keep the current one in view; Enter or Space opens it.
GridView {
    id: grid
    objectName: "bookGrid"
    property bool showPrices: false
    property bool scrolls: true

    readonly property int gap: 12
    readonly property int columns: Math.max(1, Math.floor(width / 257))
    readonly property int tileHeight: showPrices ? 349 : 320

    // True while an arrow key moves the current tile, so that the tile it reaches shows the
    // keyboard's focus ring.
    property bool movingByKey: false

    cellWidth: Math.floor(width / columns)
    cellHeight: tileHeight + gap
    implicitHeight: scrolls ? 400 : contentHeight
    interactive: scrolls
    clip: scrolls
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: cellHeight
    reuseItems: true
    keyNavigationEnabled: true
    highlightFollowsCurrentItem: false
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Accessible.role: Accessible.List
    Accessible.name: qsTr("nav.books")

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right
                || event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            grid.movingByKey = true
            Qt.callLater(() => grid.movingByKey = false)
        }
        event.accepted = false
    }

    delegate: BookCell {}

    // The tile has the focus within its cell, so that the grid's current cell passes it on.
    component BookCell: FocusScope {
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

        width: grid.cellWidth
        height: grid.cellHeight

        BookTile {
            objectName: "bookTile_" + cell.bookId
            anchors { left: parent.left; top: parent.top }
            width: grid.cellWidth - grid.gap
            height: grid.tileHeight
            focus: true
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
            current: cell.GridView.isCurrentItem
            arrivedByKey: grid.movingByKey
            onPressed: grid.currentIndex = cell.index
            onOpened: {
                grid.currentIndex = cell.index
                BookPageRouter.open(cell.bookId)
            }
        }
    }
}
