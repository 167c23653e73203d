import QtQuick
import Varaqon.Core

// A flat 130 x 60 button with an outside sign-in service's icon (32 high) on a light grey face.
Rectangle {
    id: button
    // "facebook", "google" or "yandex"
    required property string service
    required property string displayName
    signal clicked()

    objectName: "socialButton_" + service
    width: 130
    height: 60
    radius: 8
    color: mouse.pressed ? "#E2E2E2" : (mouse.containsMouse ? "#EBEBEB" : "#F2F2F2")
    border.width: activeFocus ? 2 : 0
    border.color: Theme.green
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("login.social_title").replace("{}", displayName)
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Image {
        anchors.centerIn: parent
        height: 32
        width: 32
        sourceSize.width: 64
        sourceSize.height: 64
        source: "qrc:/assets/icons/" + button.service + ".svg"
        fillMode: Image.PreserveAspectFit
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
