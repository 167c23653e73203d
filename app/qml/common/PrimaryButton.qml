import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The filled main button of a form or dialog. While loading it shows a spinner instead of its
// label; while loading or disabled it cannot be pressed (and Tab passes it by). Enter or Space
// presses it when it has focus.
T.Button {
    id: button
    property bool loading: false
    property bool disabled: false
    property real minimumWidth: 0
    property color color: Theme.selectedGreen

    enabled: !loading && !disabled
    implicitWidth: Math.max(minimumWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 60
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 24
    // Named from the start, not only once a screen reader has switched accessibility on.
    Accessible.name: text
    rightPadding: 24
    // The template presses on Space only.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        radius: 8
        color: button.color
        opacity: button.disabled ? 0.45 : 1.0

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressed
            opacity: button.down ? 1 : (button.hovered && button.enabled ? 0.5 : 0)
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: 8
        }
    }

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        // While loading, the spinner stands where the label was; the label keeps the width.
        color: button.loading ? "transparent" : Theme.onGreen
        font.pixelSize: 16
        font.weight: Font.DemiBold
        // A long label in a narrow button shrinks before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter

        Spinner {
            objectName: "primaryButtonSpinner"
            anchors.centerIn: parent
            visible: button.loading
            color: Theme.onGreen
        }
    }

    HoverHandler { cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
