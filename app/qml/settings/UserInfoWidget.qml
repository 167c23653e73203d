import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The user button. Signed out: "login.lg_btn", centred. Signed in: the first and last name
// over the user name, left-aligned. Where the header is narrow (`compact`) only the person icon
// or the initial is shown, and the rest is its tooltip. Without a tap action (`tappable` false,
// the top of the user menu) it is a label: no focus, no clicks.
T.Button {
    id: button
    // {username, firstName, lastName, ...} or null when nobody is signed in.
    property var user: null
    property bool tappable: true
    property bool compact: false
    property real radius: 8
    // Square lower corners, for the top of the user menu.
    property bool squareBottom: false
    signal tapped()

    readonly property bool signedIn: user !== null && user !== undefined
    // The width with the names or the sign-in label, whether they are shown or not.
    readonly property real fullWidth: signedIn
        ? Math.min(240, Math.max(150, nameText.implicitWidth, usernameText.implicitWidth) + 62)
        : signedOutIcon.width + signedOutRow.spacing + signedOutText.implicitWidth + 32

    text: signedIn ? (user.firstName + " " + user.lastName + ", " + user.username).trim()
                   : qsTr("login.lg_btn")
    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: text

    implicitWidth: compact ? 40 : fullWidth
    implicitHeight: 40
    padding: 0
    hoverEnabled: tappable
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus

    onClicked: if (button.tappable) button.tapped()
    Keys.onReturnPressed: if (button.tappable) button.clicked()
    Keys.onEnterPressed: if (button.tappable) button.clicked()

    background: Rectangle {
        radius: button.radius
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
            color: button.down ? Theme.pressed : Theme.hover
            visible: button.tappable && (button.hovered || button.down)
        }

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: button.radius
        }
    }

    // Children rather than the contentItem, which is deferred and takes no ids.
    Item {
        anchors.fill: parent

        Row {
            id: signedOutRow
            visible: !button.signedIn
            anchors.centerIn: parent
            spacing: 8
            SvgIcon {
                id: signedOutIcon
                anchors.verticalCenter: parent.verticalCenter
                name: "user.svg"
                size: 20
            }
            Text {
                id: signedOutText
                objectName: "userButtonText"
                anchors.verticalCenter: parent.verticalCenter
                visible: !button.compact
                text: qsTr("login.lg_btn")
                color: Theme.text
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }

        Rectangle {
            id: avatar
            visible: button.signedIn
            x: button.compact ? (parent.width - width) / 2 : 8
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: Theme.greenTint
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
            visible: button.signedIn && !button.compact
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
    }

    AppToolTip {
        text: button.text
        below: true
        visible: button.tappable && button.compact && button.hovered
    }

    HoverHandler {
        enabled: button.tappable
        cursorShape: Qt.PointingHandCursor
    }
}
