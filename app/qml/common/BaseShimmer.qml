import QtQuick
import Varaqon.Core

// A 48-high loading placeholder whose light sweeps across between the tile colour and the
// canvas colour.
Item {
    id: shimmer
    property real cornerRadius: 8
    property color baseColor: Theme.tile
    property color highlightColor: Theme.canvas

    implicitWidth: parent ? parent.width : 200
    implicitHeight: 48
    clip: true

    Rectangle {
        id: base
        anchors.fill: parent
        radius: shimmer.cornerRadius
        color: shimmer.baseColor
        layer.enabled: true
        layer.smooth: true

        Rectangle {
            id: sweep
            width: parent.width * 0.6
            height: parent.height
            x: -width
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.5; color: shimmer.highlightColor }
                GradientStop { position: 1.0; color: "transparent" }
            }
            opacity: 0.85

            NumberAnimation on x {
                from: -sweep.width
                to: base.width
                duration: 1400
                loops: Animation.Infinite
                running: shimmer.visible
                easing.type: Easing.InOutSine
            }
        }
    }
}
