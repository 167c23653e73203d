import QtQuick
import QtQuick.Shapes
import Varaqon.Core

// One caption button, drawn as vector strokes so it stays sharp at every scaling.
Rectangle {
    id: button
    property string kind: "close"
    property color iconColor: "#1C1C1E"
    property color hoverColor: Theme.hover
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: {
        switch (button.kind) {
        case "minimize": return qsTr("window.minimize")
        case "maximize": return qsTr("window.maximize")
        case "restore": return qsTr("window.restore")
        default: return qsTr("window.close")
        }
    }
    Accessible.onPressAction: button.clicked()

    width: 46
    height: parent ? parent.height : 32
    color: mouse.containsMouse ? hoverColor : "transparent"

    readonly property color strokeColor: kind === "close" && mouse.containsMouse ? "#FFFFFF" : iconColor

    Shape {
        anchors.centerIn: parent
        width: 10; height: 10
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

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
