pragma ComponentBehavior: Bound
import QtQuick
import Varaqon.Common
import Varaqon.Core

// A titled row of tiles with prices: as many equal slots as the width allows (260 each);
// while the list is empty every slot shows the loading placeholder. Under the row, on the
// right, "all" with an arrow runs the row's show-all action. The tiles are made once the window
// has drawn a frame since the row was made: rows below the first screen of a page do not hold
// up that page's first frame.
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

    Row {
        id: tiles
        width: parent.width
        height: 355
        readonly property real slotWidth: width / row.slots

        Repeater {
            model: row.tilesMade ? row.slots : 0
            Item {
                id: slot
                required property int index
                width: tiles.slotWidth
                height: tiles.height

                LoadingBookTile {
                    visible: row.count === 0
                    width: slot.width - 15
                    height: 349
                }

                BookTile {
                    id: tile
                    readonly property var book: row.revision >= 0 && slot.index < row.count
                                                ? row.books.get(slot.index) : null
                    readonly property var fields: book ?? ({})
                    visible: book !== null
                    width: slot.width - 15
                    height: 349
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
                    onOpened: BookPageRouter.open(tile.bookId)
                }
            }
        }
    }

    Item {
        width: parent.width
        height: 40

        Rectangle {
            id: allButton
            objectName: "horizontalBookListAll"
            anchors.right: parent.right
            width: allRow.implicitWidth + 24
            height: 40
            radius: 8
            color: allMouse.containsMouse || activeFocus ? Theme.hover : "transparent"
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: allText.text
            Accessible.onPressAction: row.showAll()
            Keys.onReturnPressed: row.showAll()
            Keys.onSpacePressed: row.showAll()

            Row {
                id: allRow
                anchors.centerIn: parent
                spacing: 6
                Text {
                    id: allText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("shop.all")
                    color: Theme.green
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
                SvgIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow-right.svg"
                    size: 18
                    color: Theme.green
                }
            }
            MouseArea {
                id: allMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: row.showAll()
            }
        }
    }
}
