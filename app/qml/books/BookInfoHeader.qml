import QtQuick
import Varaqon.Common
import Varaqon.Core

// The book page's header: the cover (160 x 230, rounded, the theme's no-photo picture when it
// cannot be shown) and, bottom-aligned beside it, what the title's state offers: the price and
// the buy button for a title not yet bought; the listen and delete buttons for an owned
// audiobook; the download, read and delete controls for an owned e-book.
Item {
    id: header
    property var book: ({})

    readonly property bool purchased: book.purchased === true
    readonly property bool audiobook: book.mtype === "audiobook"

    implicitHeight: 230

    Rectangle {
        id: cover
        objectName: "bookInfoCover"
        width: 160
        height: 230
        radius: 10
        color: Theme.tile
        clip: true

        AppImage {
            anchors.fill: parent
            url: header.book.image || ""
            cacheKey: header.book.bookId
            fallback: Component {
                Item {
                    Image {
                        objectName: "noPhoto"
                        anchors.centerIn: parent
                        width: parent.width - 24
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        source: Theme.night ? "image://asset/no_photo_books_night.png"
                                            : "image://asset/no_photo_books.png"
                    }
                }
            }
        }
    }

    Rectangle {
        readonly property int thickness: 4
        anchors { fill: cover; margins: -thickness }
        radius: cover.radius + thickness
        color: "transparent"
        border.width: thickness
        border.color: Theme.panel
    }

    Column {
        id: offer
        anchors { left: cover.right; leftMargin: 28; right: parent.right; bottom: parent.bottom }
        spacing: 14

        // A title not yet bought: its price, then the buy button.
        Column {
            objectName: "bookInfoForSale"
            visible: !header.purchased
            width: parent.width
            spacing: 14

            Row {
                spacing: 12
                width: parent.width

                Text {
                    id: priceLine
                    objectName: "bookInfoPrice"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("payments.price") + " "
                          + (header.book.priceValid ? header.book.pricesum + " " + qsTr("btsheet.sum")
                                                    : qsTr("book.price_unknown"))
                    textFormat: Text.PlainText
                    color: Theme.green
                    font.pixelSize: 22
                    font.weight: Font.Bold
                }

                Text {
                    objectName: "bookInfoOldPrice"
                    visible: header.book.hasDiscount === true && header.book.priceValid === true
                    anchors.baseline: priceLine.baseline
                    text: (header.book.oldPrice || "") + " " + qsTr("btsheet.sum")
                    textFormat: Text.PlainText
                    color: Theme.hint
                    font.pixelSize: 16
                    font.strikeout: true
                }

                Rectangle {
                    objectName: "bookInfoDiscount"
                    visible: header.book.hasDiscount === true && header.book.priceValid === true
                    anchors.verticalCenter: parent.verticalCenter
                    width: discountText.implicitWidth + 14
                    height: 24
                    radius: 6
                    color: Theme.red
                    Text {
                        id: discountText
                        anchors.centerIn: parent
                        text: "-" + (header.book.discountPercent || 0) + "%"
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.pixelSize: 13
                        font.weight: Font.Bold
                    }
                }
            }

            BuyingBookButton {
                bookId: header.book.bookId === undefined ? -1 : header.book.bookId
            }
        }

        // An owned title.
        Row {
            objectName: "bookInfoOwned"
            visible: header.purchased
            spacing: 8

            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "check.svg"
                size: 20
                color: Theme.green
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("shop.purchased")
                color: Theme.green
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
        }

        AudioBookButtons {
            objectName: "audioBookButtons"
            visible: header.purchased && header.audiobook
            bookId: visible ? header.book.bookId : -1
        }

        // The download, read and delete controls of an owned e-book, built for its id: another
        // title gets a control (and a download machine) of its own.
        Column {
            id: downloadSlot
            objectName: "bookDownloadSlot"
            visible: header.purchased && !header.audiobook
            width: parent.width

            // Changes only with the id, so a refreshed record of the same title keeps the
            // control and its running download.
            readonly property real shownId: header.purchased && !header.audiobook
                                            && header.book.bookId !== undefined
                                            ? header.book.bookId : -1

            Repeater {
                model: downloadSlot.shownId >= 0 ? [downloadSlot.shownId] : []
                delegate: DownloadButton {
                    required property real modelData
                    bookId: modelData
                }
            }
        }
    }
}
