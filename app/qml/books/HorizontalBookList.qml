pragma ComponentBehavior: Bound
import QtQuick
import Varaqon.Core

// A titled row of tiles with prices: as many equal slots as the width allows (260 each);
// while the list is empty every slot shows the loading placeholder. Under the row, on the
// right, "all" with an arrow runs the row's show-all action. The row is one Tab stop (its
// current tile); Left and Right move between its tiles. The tiles are made once the window has
// drawn a frame since the row was made: rows below the first screen of a page do not hold up
// that page's first frame.
Column {
    id: row
    property string title: ""
    property var books: null  // a BookListModel
    signal showAll()

    readonly property int slots: Math.max(1, Math.floor(width / 260))
    readonly property int count: books ? books.count : 0
    // Bumped on every change of the list, so that the slots read their titles again.
    property int revision: 0
    property bool tilesMade: false

    Connections {
        target: row.Window.window
        enabled: !row.tilesMade
        // Later on the event loop, not within the frame's own signal.
        function onFrameSwapped() { tilesTimer.start() }
    }

    Connections {
        target: row.books
        function onDataChanged() { row.revision++ }
        function onModelReset() { row.revision++ }
        function onRowsInserted() { row.revision++ }
        function onRowsRemoved() { row.revision++ }
    }

    Timer {
        id: tilesTimer
        interval: 0
        onTriggered: row.tilesMade = true
    }

    spacing: 14

    Text {
        objectName: "horizontalBookListTitle"
        width: parent.width
        text: row.title
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: 24
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    Item {
        width: parent.width
        height: 355
        readonly property real slotWidth: width / row.slots

        Row {
            visible: row.count === 0
            Repeater {
                model: row.tilesMade ? row.slots : 0
                Item {
                    width: tiles.slotWidth
                    height: tiles.height
                    LoadingBookTile {
                        width: parent.width - 15
                        height: 349
                    }
                }
            }
        }

        ListView {
            id: tiles
            objectName: "horizontalBookListTiles"
            // True while an arrow key moves the current tile, so that the tile it reaches shows
            // the keyboard's focus ring.
            property bool movingByKey: false
            readonly property real slotWidth: width / row.slots

            anchors.fill: parent
            orientation: ListView.Horizontal
            interactive: false
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: row.tilesMade ? Math.min(row.slots, row.count) : 0
            Accessible.role: Accessible.List
            Accessible.name: row.title

            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
                    tiles.movingByKey = true
                    Qt.callLater(() => tiles.movingByKey = false)
                }
                event.accepted = false
            }

            delegate: FocusScope {
                id: slot
                required property int index
                width: tiles.slotWidth
                height: tiles.height

                BookTile {
                    id: tile
                    readonly property var book: row.revision >= 0 && slot.index < row.count
                                                ? row.books.get(slot.index) : null
                    readonly property var fields: book ?? ({})
                    objectName: "rowTile_" + tile.bookId
                    visible: book !== null
                    width: slot.width - 15
                    height: 349
                    focus: true
                    showPrices: true
                    bookId: fields.bookId ?? -1
                    title: fields.title ?? ""
                    author: fields.author ?? ""
                    image: fields.image ?? ""
                    pricesum: fields.pricesum ?? ""
                    priceValid: fields.priceValid ?? true
                    oldPrice: fields.oldPrice ?? ""
                    hasDiscount: fields.hasDiscount ?? false
                    discountPercent: fields.discountPercent ?? 0
                    purchased: fields.purchased ?? false
                    isFavorite: fields.isFavorite ?? false
                    current: slot.ListView.isCurrentItem
                    arrivedByKey: tiles.movingByKey
                    onPressed: tiles.currentIndex = slot.index
                    onOpened: BookPageRouter.open(tile.bookId)
                }
            }
        }
    }

    Item {
        width: parent.width
        height: 40

        ForwardTextButton {
            objectName: "horizontalBookListAll"
            anchors.right: parent.right
            text: qsTr("shop.all")
            onActivated: row.showAll()
        }
    }
}
