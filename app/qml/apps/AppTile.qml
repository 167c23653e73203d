import QtQuick
import Varaqon.Common
import Varaqon.Core

// One application of the list: its cover (or the theme's no-photo picture), the converted
// title in up to two lines and the converted author in one.
Item {
    id: tile
    property var bookId: -1
    property string title: ""
    property string author: ""
    property string image: ""

    implicitWidth: 245
    implicitHeight: 320

    Rectangle {
        id: cover
        objectName: "appCover"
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
                        source: Theme.night ? "qrc:/assets/images/no_photo_books_night.png"
                                            : "qrc:/assets/images/no_photo_books.png"
                    }
                }
            }
        }
    }

    // Rounds the picture's corners too: a frame in the page's colour whose inner edge is the
    // cover's rounded outline (works with every scene graph backend, unlike a mask effect).
    Rectangle {
        readonly property int thickness: 4
        anchors { fill: cover; margins: -thickness }
        radius: cover.radius + thickness
        color: "transparent"
        border.width: thickness
        border.color: Theme.canvas
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: cover.bottom; topMargin: 12 }
        spacing: 6

        Text {
            objectName: "appTitle"
            width: parent.width
            text: tile.title
            color: Theme.text
            font.pixelSize: 16
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1.1
        }

        Text {
            objectName: "appAuthor"
            width: parent.width
            text: tile.author
            color: Theme.secondaryText
            font.pixelSize: 14
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
