import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// The program's tooltip: themed for light and dark, shown after the usual delay while its
// control is hovered. It goes below its control (`below`, for the header and the title bar,
// where above would leave the window or cover the window buttons) or above it (the default,
// for the player and lists, so that a menu or list opening below is never covered).
T.ToolTip {
    id: tip
    property bool below: false

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: below ? (parent ? parent.height + 6 : 0) : -height - 6
    delay: 600
    timeout: 8000
    margins: 6
    padding: 6
    leftPadding: 10
    rightPadding: 10
    implicitWidth: Math.min(implicitContentWidth + leftPadding + rightPadding, 320)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.toolTipText
        font.pixelSize: 13
    }

    background: Rectangle {
        radius: 6
        color: Theme.toolTip
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 80 }
    }
}
