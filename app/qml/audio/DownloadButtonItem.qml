import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The small progress tile of a track or of a whole audiobook: a label (a size, or the
// percentage while bytes arrive) and a download icon, or a cancel icon while it downloads
// or waits; a thin bar shows the progress. Filled with `fillColor` when one is given (white
// label and icon), else a raised tile of the theme. Its name says what a press does and the
// label.
T.Button {
    id: tile
    property string label: ""
    property bool isDownloading: false
    property real progress: 0
    property color fillColor: "transparent"
    property string toolTipText: isDownloading ? qsTr("audio.cancel_download") : qsTr("audio.download")
    signal tapped()

    readonly property bool coloured: tile.fillColor.a > 0
    readonly property color contentColor: tile.coloured ? Theme.onGreen : Theme.text

    implicitWidth: Math.max(84, row.implicitWidth + 20)
    implicitHeight: 32
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    text: tile.toolTipText + " " + tile.label
    Accessible.name: tile.text
    scale: tile.down ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }

    onClicked: tile.tapped()
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    // Over the background; a child rather than the content item, which may hold no ids.

    Item {

        anchors.fill: parent
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Text {
                objectName: "downloadLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: tile.label
                textFormat: Text.PlainText
                color: tile.contentColor
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: tile.isDownloading ? "clear.svg" : "download.svg"
                size: 18
                color: tile.contentColor
            }
        }
    }

    background: Rectangle {
        radius: 8
        color: tile.coloured ? tile.fillColor : Theme.raisedTile
        border.width: tile.coloured || Theme.night ? 0 : 1
        border.color: Theme.divider

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: tile.down ? Theme.pressed : Theme.hover
            visible: tile.hovered || tile.down
        }

        Rectangle {
            objectName: "downloadProgress"
            visible: tile.isDownloading && tile.progress > 0
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 4; bottomMargin: 2 }
            width: (parent.width - 8) * Math.min(1, tile.progress)
            height: 2
            radius: 1
            color: tile.coloured ? Theme.onGreen : Theme.green
        }

        FocusRing {
            shown: tile.visualFocus
            radiusOfParent: 8
        }
    }

    AppToolTip {
        text: tile.toolTipText
        visible: tile.hovered
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
