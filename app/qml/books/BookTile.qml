import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// One title of a book grid: the cover (or the theme's no-photo picture) with the favourite
// toggle in its top right corner and, where prices are shown, the discount badge in its top
// left corner; under it the converted title in up to two lines, the converted author in one
// and, where prices are shown, the price line. Clicking the tile, Enter or Space opens the book
// page; it is named by its title and author.
AppItemDelegate {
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
    // The tile a list's arrow keys reach: only it (and its favourite toggle) is a Tab stop, so a
    // list of tiles is passed by Tab in one step.
    property bool current: true
    // Set by the list while an arrow key moves its current tile: the focus that follows is the
    // keyboard's and shows the ring.
    property bool arrivedByKey: false

    readonly property bool forSale: !purchased && pricesum.length > 0
    readonly property bool showDiscount: showPrices && hasDiscount && priceValid && forSale

    signal opened()

    implicitWidth: 245
    implicitHeight: showPrices ? 349 : 320
    // Whether it is a Tab stop follows `current`, set by the timer below (a binding would try
    // to change it while the control still holds the focus).
    focusPolicy: Qt.StrongFocus
    Component.onCompleted: tabStopTimer.restart()
    // Set after the focus change that comes with a new current tile has settled: set within
    // it, the control's own focus handling leaves the former current tile a Tab stop.
    onCurrentChanged: tabStopTimer.restart()

    Timer {
        id: tabStopTimer
        interval: 0
        // A control that holds the focus cannot stop being a Tab stop; it is tried again once
        // the focus has left it.
        onTriggered: {
            if (!tile.activeFocus)
                tile.activeFocusOnTab = tile.current
            if (!favourite.activeFocus)
                favourite.activeFocusOnTab = tile.current
        }
    }
    radius: 10
    text: author.length > 0 ? title + ", " + author : title
    Accessible.name: text

    onClicked: tile.opened()
    onActiveFocusChanged: {
        if (activeFocus && arrivedByKey)
            focusReason = Qt.TabFocusReason
        if (!activeFocus)
            tabStopTimer.restart()
    }

    background: Item {
        Rectangle {
            objectName: "bookFocusRing"
            x: -3
            y: -3
            width: tile.width + 6
            height: 226
            radius: 13
            color: "transparent"
            border.width: 2
            border.color: Theme.focusRing
            visible: tile.visualFocus
        }
    }

    // What the tile shows (a child rather than the content item, which cannot hold ids).
    Item {
        anchors.fill: parent
        scale: tile.down ? 0.97 : 1.0
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        Rectangle {
            id: cover
            objectName: "bookCover"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 220
            radius: 10
            color: Theme.tile
            clip: true

            AppImage {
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

            // The hover tint over the cover.
            Rectangle {
                anchors.fill: parent
                color: tile.down ? Theme.pressed : Theme.hover
                visible: tile.hovered || tile.down
            }
        }

        // Rounds the picture's corners too: a frame in the page's colour whose inner edge is the
        // cover's rounded outline (works with every scene graph backend).
        Rectangle {
            readonly property int thickness: 4
            anchors { fill: cover; margins: -thickness }
            radius: cover.radius + thickness
            color: "transparent"
            border.width: thickness
            border.color: Theme.canvas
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
                color: Theme.white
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

    // Above what the tile shows, so that its own press never opens the page.
    T.Button {
        id: favourite
        objectName: "favoriteButton"
        anchors { right: parent.right; top: parent.top; margins: 8 }
        width: 36
        height: 36
        padding: 0
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        checkable: true
        checked: tile.isFavorite
        text: tile.isFavorite ? qsTr("book.remove_favorite") : qsTr("book.add_favorite")
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: tile.isFavorite
        onActiveFocusChanged: if (!activeFocus) tabStopTimer.restart()

        // The store's answer sets the mark; the button's own toggle only asks for it.
        onToggled: {
            CatalogueStore.setFavorite(tile.bookId, !tile.isFavorite)
            checked = Qt.binding(() => tile.isFavorite)
        }
        Keys.onReturnPressed: favourite.toggled()
        Keys.onEnterPressed: favourite.toggled()

        contentItem: Item {
            SvgIcon {
                anchors.centerIn: parent
                name: tile.isFavorite ? "bookmark-filled.svg" : "bookmark.svg"
                size: 20
                color: tile.isFavorite ? Theme.green : Theme.text
            }
        }

        background: Rectangle {
            radius: 18
            color: Theme.coverButton
            border.width: 1
            border.color: Theme.divider

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: favourite.down ? Theme.pressed : Theme.hover
                visible: favourite.hovered || favourite.down
            }

            FocusRing {
                shown: favourite.visualFocus
                radiusOfParent: 18
            }
        }

        AppToolTip {
            text: favourite.text
            visible: favourite.hovered
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
