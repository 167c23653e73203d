import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The small progress tile of a track or of a whole audiobook: a label (a size, or the
// percentage while bytes arrive) and a download icon, or a cancel icon while it downloads
// or waits; a thin bar shows the progress. Its background is the given colour, else dark grey
// in the dark theme and white in the light one, with the label and icon in the contrasting
// colour.
Rectangle {
    id: tile
    property string label: ""
    property bool isDownloading: false
    property real progress: 0
    property color background: "transparent"
    property string tooltip: isDownloading ? qsTr("audio.cancel_download") : qsTr("audio.download")
    signal tapped()

    readonly property bool coloured: tile.background.a > 0
    readonly property color contentColor: tile.coloured || Theme.night ? Theme.white : "#1C1C1E"

    implicitWidth: Math.max(84, row.implicitWidth + 20)
    implicitHeight: 32
    radius: 8
    color: tile.coloured ? tile.background : (Theme.night ? "#4A4F4E" : Theme.white)
    border.width: tile.coloured || Theme.night ? 0 : 1
    border.color: Theme.divider
    scale: mouse.pressed ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tile.tooltip + " " + tile.label
    Accessible.onPressAction: tile.tapped()
    Keys.onReturnPressed: tile.tapped()
    Keys.onEnterPressed: tile.tapped()
    Keys.onSpacePressed: tile.tapped()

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

    Rectangle {
        objectName: "downloadProgress"
        visible: tile.isDownloading && tile.progress > 0
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 4; bottomMargin: 2 }
        width: (parent.width - 8) * Math.min(1, tile.progress)
        height: 2
        radius: 1
        color: tile.coloured ? Theme.white : Theme.green
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.width: tile.activeFocus ? 2 : 0
        border.color: Theme.green
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.tapped()
    }

    ToolTip.visible: mouse.containsMouse
    ToolTip.delay: 600
    ToolTip.text: tile.tooltip
}
