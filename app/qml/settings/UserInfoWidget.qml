import QtQuick
import Varaqon.Common
import Varaqon.Core

// The user button. Signed out: "login.lg_btn", centred. Signed in: the first and last name
// over the user name, left-aligned. Without a tap action (`tappable` false) a tap does nothing.
Rectangle {
    id: button
    // {username, firstName, lastName, ...} or null when nobody is signed in.
    property var user: null
    property bool tappable: true
    // Square lower corners, for the top of the user menu.
    property bool squareBottom: false
    signal tapped()

    readonly property bool signedIn: user !== null && user !== undefined

    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: signedIn ? (user.firstName + " " + user.lastName + ", " + user.username).trim()
                              : qsTr("login.lg_btn")
    Accessible.onPressAction: if (button.tappable) button.tapped()

    implicitWidth: signedIn ? Math.min(240, Math.max(150, nameText.implicitWidth, usernameText.implicitWidth) + 62)
                            : signedOutRow.implicitWidth + 32
    implicitHeight: 40
    radius: 8
    color: Theme.panel
    border.width: 1
    border.color: Theme.divider

    Rectangle {
        visible: button.squareBottom
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.radius
        color: parent.color
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: mouse.containsMouse && button.tappable ? Theme.hover : "transparent"
    }

    Row {
        id: signedOutRow
        visible: !button.signedIn
        anchors.centerIn: parent
        spacing: 8
        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "user.svg"
            size: 20
        }
        Text {
            objectName: "userButtonText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("login.lg_btn")
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }

    Rectangle {
        id: avatar
        visible: button.signedIn
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        radius: 15
        color: Qt.rgba(0, 0.65, 0.32, 0.14)
        Text {
            anchors.centerIn: parent
            text: button.signedIn ? (button.user.firstName || button.user.username || "?").charAt(0).toUpperCase() : ""
            textFormat: Text.PlainText
            color: Theme.green
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }

    Column {
        id: names
        visible: button.signedIn
        anchors { left: avatar.right; leftMargin: 10; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 1
        Text {
            id: nameText
            objectName: "userButtonName"
            width: parent.width
            text: button.signedIn ? (button.user.firstName + " " + button.user.lastName) : ""
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            id: usernameText
            width: parent.width
            height: 15
            text: button.signedIn ? button.user.username : ""
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 12
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            maximumLineCount: 1
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (button.tappable) button.tapped()
    }
}
