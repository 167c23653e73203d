import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// One title of a book grid: the cover (or the theme's no-photo picture) with the favourite
// toggle in its top right corner and, where prices are shown, the discount badge in its top
// left corner; under it the converted title in up to two lines, the converted author in one
// and, where prices are shown, the price line. Pressing the tile opens the book page.
Item {
    id: tile
    property var bookId: -1
    property string title: ""
    property string author: ""
    property string image: ""
    property bool showPrices: false
    property string pricesum: ""
    property bool priceValid: true
    property string oldPrice: ""
    property bool hasDiscount: false
    property int discountPercent: 0
    property bool purchased: false
    property bool isFavorite: false
    // Drawn with a focus ring (the grid's current tile while the grid has the keyboard).
    property bool highlighted: false

    readonly property bool forSale: !purchased && pricesum.length > 0
    readonly property bool showDiscount: showPrices && hasDiscount && priceValid && forSale

    signal opened()

    implicitWidth: 245
    implicitHeight: showPrices ? 349 : 320

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: author
    Accessible.onPressAction: tile.opened()

    ScaleAnimation {
        id: press
        anchors.fill: parent
        onTapped: tile.opened()

        Item {
            width: tile.width
            height: tile.height

            Rectangle {
                id: cover
                objectName: "bookCover"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 220
                radius: 10
                color: Theme.tile
                clip: true

                AppImage {
                    id: coverImage
                    anchors.fill: parent
                    url: tile.image
                    cacheKey: tile.bookId
                    fallback: Component {
                        Item {
                            Image {
                                objectName: "noPhoto"
                                anchors.centerIn: parent
                                height: 156
                                fillMode: Image.PreserveAspectFit
                                smooth: true
                                source: Theme.night ? "image://asset/no_photo_books_night.png"
                                                    : "image://asset/no_photo_books.png"
                            }
                        }
                    }
                }
            }

            // Rounds the picture's corners too: a frame in the page's colour whose inner edge is
            // the cover's rounded outline (works with every scene graph backend).
            Rectangle {
                readonly property int thickness: 4
                anchors { fill: cover; margins: -thickness }
                radius: cover.radius + thickness
                color: "transparent"
                border.width: thickness
                border.color: Theme.canvas
            }

            Rectangle {
                objectName: "bookFocusRing"
                anchors { fill: cover; margins: -3 }
                radius: cover.radius + 3
                color: "transparent"
                border.width: 2
                border.color: Theme.green
                visible: tile.highlighted
            }

            Rectangle {
                objectName: "discountBadge"
                visible: tile.showDiscount
                anchors { left: cover.left; top: cover.top; margins: 10 }
                width: badgeText.implicitWidth + 16
                height: 26
                radius: 6
                color: Theme.red

                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: "-" + tile.discountPercent + "%"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 13
                    font.weight: Font.Bold
                }
            }

            Column {
                anchors { left: parent.left; right: parent.right; top: cover.bottom; topMargin: 12 }
                spacing: 6

                Text {
                    objectName: "bookTitle"
                    width: parent.width
                    text: tile.title
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    lineHeight: 1.1
                }

                Text {
                    objectName: "bookAuthor"
                    width: parent.width
                    text: tile.author
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.pixelSize: 14
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }

                Item {
                    objectName: "priceLine"
                    visible: tile.showPrices
                    width: parent.width
                    height: 30

                    Text {
                        id: price
                        objectName: "bookPrice"
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: Math.min(implicitWidth, parent.width - (oldPriceText.visible ? oldPriceText.implicitWidth + 8 : 0))
                        text: !tile.forSale ? qsTr("shop.purchased")
                              : tile.priceValid ? tile.pricesum + " " + qsTr("btsheet.sum")
                              : qsTr("book.price_unknown")
                        textFormat: Text.PlainText
                        color: !tile.forSale ? Theme.green : Theme.text
                        font.pixelSize: tile.forSale && tile.priceValid ? 19 : 16
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }

                    Text {
                        id: oldPriceText
                        objectName: "bookOldPrice"
                        visible: tile.showDiscount
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: tile.oldPrice + " " + qsTr("btsheet.sum")
                        textFormat: Text.PlainText
                        color: Theme.hint
                        font.pixelSize: 14
                        font.strikeout: true
                    }
                }
            }

        }
    }

    // Above the pressable area, so that its own press never opens the page.
    Rectangle {
        id: favourite
        objectName: "favoriteButton"
        anchors { right: parent.right; top: parent.top; margins: 8 }
        width: 36
        height: 36
        radius: 18
        color: favouriteMouse.containsMouse ? Qt.rgba(1, 1, 1, 1) : Qt.rgba(1, 1, 1, 0.88)
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.06)

        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: tile.isFavorite
        Accessible.name: tile.isFavorite ? qsTr("book.remove_favorite") : qsTr("book.add_favorite")
        Accessible.onPressAction: favourite.toggle()
        Accessible.onToggleAction: favourite.toggle()

        function toggle() { CatalogueStore.setFavorite(tile.bookId, !tile.isFavorite) }

        SvgIcon {
            anchors.centerIn: parent
            name: tile.isFavorite ? "bookmark-filled.svg" : "bookmark.svg"
            size: 20
            color: tile.isFavorite ? Theme.green : "#1C1C1E"
        }

        MouseArea {
            id: favouriteMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: favourite.toggle()
        }

        ToolTip.visible: favouriteMouse.containsMouse
        ToolTip.delay: 600
        ToolTip.text: favourite.Accessible.name
    }
}
