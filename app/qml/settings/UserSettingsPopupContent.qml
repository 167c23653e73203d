pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The user menu of a signed-in user, near the top right corner of the window: the user button,
// then changing the username (not for a user signed in through an outside service), deleting
// the account and signing out. Each entry closes the menu first.
Popup {
    id: menu
    objectName: "userMenu"
    signal changeUsernameChosen()
    signal deleteChosen()
    signal logoutChosen()

    readonly property var user: AuthBloc ? AuthBloc.user : null
    // A user signed in through an outside service has that service's name as first name.
    readonly property bool social: user !== null && user !== undefined
        && ["Google", "Facebook", "Yandex"].indexOf(user.firstName) >= 0

    parent: T.Overlay.overlay
    width: 250
    x: parent ? (parent.width - width) / 2 * 1.96 : 0
    y: parent ? (parent.height - height) / 2 * 0.2 : 0
    modal: true
    dim: false
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 6
        color: Theme.panel
        border.width: 1
        border.color: Qt.rgba(0x72 / 255, 0x79 / 255, 0x70 / 255, 0.7)
    }

    function choose(entry: string) {
        menu.close()
        if (entry === "changeUsername")
            menu.changeUsernameChosen()
        else if (entry === "delete")
            menu.deleteChosen()
        else
            menu.logoutChosen()
    }

    onOpened: {
        AppNavigator.dialogOpened(menu)
        const first = entries.itemAt(menu.social ? 1 : 0)
        if (first)
            first.forceActiveFocus()
    }
    onClosed: AppNavigator.dialogClosed(menu)

    // A child rather than the contentItem, which is deferred and takes no ids.
    Column {
        width: menu.width
        spacing: 0

        UserInfoWidget {
            width: parent.width
            height: 56
            user: menu.user
            tappable: false
            squareBottom: true
            radius: 6
        }

        Repeater {
            id: entries
            model: [
                { entry: "changeUsername", icon: "edit.svg" },
                { entry: "delete", icon: "trash.svg" },
                { entry: "logout", icon: "logout.svg" }
            ]
            delegate: Rectangle {
                id: row
                required property var modelData
                readonly property string label: modelData.entry === "changeUsername" ? qsTr("profile.change_username")
                    : (modelData.entry === "delete" ? qsTr("profile.doyouwantdelete") : qsTr("profile.logout"))

                objectName: "userMenu_" + modelData.entry
                visible: modelData.entry !== "changeUsername" || !menu.social
                width: menu.width
                height: visible ? 48 : 0
                color: rowMouse.containsMouse || activeFocus ? Theme.hover : "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.MenuItem
                Accessible.name: label
                Accessible.onPressAction: menu.choose(modelData.entry)
                Keys.onReturnPressed: menu.choose(modelData.entry)
                Keys.onEnterPressed: menu.choose(modelData.entry)
                Keys.onSpacePressed: menu.choose(modelData.entry)
                Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus()
                Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus()

                Row {
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    spacing: 12
                    SvgIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.modelData.icon
                        size: 20
                        color: row.modelData.entry === "delete" ? "#FF3A44" : Theme.icon
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: menu.width - 64
                        text: row.label
                        textFormat: Text.PlainText
                        color: row.modelData.entry === "delete" ? "#FF3A44" : Theme.text
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: menu.choose(row.modelData.entry)
                }
            }
        }
    }
}
