import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// One caption button, drawn as vector strokes so it stays sharp at every scaling. Named for a
// screen reader, with its name as a tooltip below it. It is not a Tab stop: the window's
// buttons are left to the mouse and the window manager, as in other windows (Ctrl+Q
// minimises).
T.Button {
    id: button
    property string kind: "close"
    property color iconColor: Theme.icon
    property color hoverColor: Theme.hover

    text: {
        switch (button.kind) {
        case "minimize": return qsTr("window.minimize")
        case "maximize": return qsTr("window.maximize")
        case "restore": return qsTr("window.restore")
        default: return qsTr("window.close")
        }
    }
    Accessible.name: text

    implicitWidth: 46
    implicitHeight: parent ? parent.height : 32
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    readonly property color strokeColor: kind === "close" && (hovered || down) ? Theme.white : iconColor

    background: Rectangle {
        color: button.hovered || button.down ? button.hoverColor : "transparent"
    }

    contentItem: Item {
        Shape {
            anchors.centerIn: parent
            width: 10
            height: 10
            antialiasing: true

            ShapePath {
                strokeColor: button.strokeColor
                strokeWidth: 1
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                PathSvg {
                    path: {
                        switch (button.kind) {
                        case "minimize": return "M 0 5 L 10 5"
                        case "maximize": return "M 0.5 0.5 L 9.5 0.5 L 9.5 9.5 L 0.5 9.5 Z"
                        case "restore": return "M 0.5 2.5 L 7.5 2.5 L 7.5 9.5 L 0.5 9.5 Z M 2.5 2.5 L 2.5 0.5 L 9.5 0.5 L 9.5 7.5 L 7.5 7.5"
                        default: return "M 0 0 L 10 10 M 10 0 L 0 10"
                        }
                    }
                }
            }
        }
    }

    AppToolTip {
        text: button.text
        below: true
        visible: button.hovered
    }
}
