import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// A 200 x 200 picture that opens the shop's downloads page in the browser; it shrinks a little
// while pressed. Its `text` (the application's name) names it for a screen reader and is its
// tooltip.
T.Button {
    id: button
    property string image: ""

    implicitWidth: 200
    implicitHeight: 200
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    onClicked: ApplicationRoot.openSitePath("/download")
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Image {
        source: button.image
        fillMode: Image.PreserveAspectFit
        smooth: true
        scale: button.down ? 0.95 : 1.0
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }

    background: Item {
        FocusRing {
            shown: button.visualFocus
            radiusOfParent: 16
        }
    }

    AppToolTip {
        text: button.text
        visible: button.hovered && button.text.length > 0
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
