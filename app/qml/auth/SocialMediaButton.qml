import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// A flat 130 x 60 button with an outside sign-in service's icon (32 high), named for a screen
// reader and its tooltip by the service ("Sign in with Google").
T.Button {
    id: button
    // "facebook", "google" or "yandex"
    required property string service
    required property string displayName

    objectName: "socialButton_" + service
    implicitWidth: 130
    implicitHeight: 60
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    text: qsTr("login.social_title").replace("{}", displayName)
    display: T.AbstractButton.IconOnly
    Accessible.name: button.text
    // The template presses on Space only.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            height: 32
            width: 32
            sourceSize.width: 64
            sourceSize.height: 64
            source: "qrc:/assets/icons/" + button.service + ".svg"
            fillMode: Image.PreserveAspectFit
        }
    }

    background: Rectangle {
        radius: 8
        color: Theme.tile

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.down ? Theme.pressed : Theme.hover
            visible: button.hovered || button.down
        }

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: 8
        }
    }

    AppToolTip {
        text: button.text
        visible: button.hovered
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
