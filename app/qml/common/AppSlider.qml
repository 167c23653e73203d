import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The program's slider: a track filled up to the handle, a round handle or, with `handleText`,
// a pill showing that text. The arrow keys move it by `stepSize`, Page Up and Page Down by
// `pageSteps` steps, Home and End to its ends; each move from the keyboard or the pointer
// reports `moved()`. It follows `sourceValue` (the player's position, the volume) except while
// it is being dragged, so a user's move never cuts it off from what it shows.
T.Slider {
    id: slider
    property real sourceValue: 0
    property int pageSteps: 10
    property string handleText: ""
    property int handleSize: 16
    property int trackHeight: 4
    property color trackColor: Theme.tile
    property color fillColor: Theme.slider
    property color handleColor: Theme.slider
    property color handleTextColor: Theme.onGreen

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: 4
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Binding on value {
        value: slider.sourceValue
        when: !slider.pressed
        restoreMode: Binding.RestoreNone
    }

    readonly property real step: slider.stepSize > 0 ? slider.stepSize : (slider.to - slider.from) / 10

    function moveTo(target: real) {
        const next = Math.max(Math.min(slider.from, slider.to),
                              Math.min(Math.max(slider.from, slider.to), target))
        if (next === slider.value)
            return
        slider.value = next
        slider.moved()
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_PageUp)
            slider.moveTo(slider.value + slider.pageSteps * slider.step)
        else if (event.key === Qt.Key_PageDown)
            slider.moveTo(slider.value - slider.pageSteps * slider.step)
        else if (event.key === Qt.Key_Home)
            slider.moveTo(slider.from)
        else if (event.key === Qt.Key_End)
            slider.moveTo(slider.to)
        else
            return
        event.accepted = true
    }

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding
        implicitWidth: 200
        implicitHeight: slider.trackHeight
        width: slider.availableWidth
        height: slider.availableHeight

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: slider.trackHeight
            radius: height / 2
            color: slider.trackColor

            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                color: slider.fillColor
            }
        }
    }

    TextMetrics {
        id: metrics
        text: slider.handleText
        font.pixelSize: slider.handleSize >= 24 ? 13 : 10
        font.weight: Font.DemiBold
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: slider.handleText.length > 0
                       ? Math.max(slider.handleSize, Math.ceil(metrics.width) + 12) : slider.handleSize
        implicitHeight: slider.handleSize
        radius: height / 2
        color: slider.handleColor
        opacity: slider.enabled ? 1 : 0.6

        Text {
            anchors.centerIn: parent
            visible: slider.handleText.length > 0
            text: slider.handleText
            textFormat: Text.PlainText
            color: slider.handleTextColor
            font: metrics.font
        }

        FocusRing {
            shown: slider.visualFocus
            radiusOfParent: parent.radius
        }
    }

    HoverHandler { cursorShape: slider.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
