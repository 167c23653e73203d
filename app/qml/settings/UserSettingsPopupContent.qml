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
        color: Theme.popup
        border.width: 1
        border.color: Theme.popupBorder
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
        menu.focusRow(menu.social ? 1 : 0, 1, Qt.PopupFocusReason)
    }
    onClosed: AppNavigator.dialogClosed(menu)

    // Gives the focus to the first shown row from `row` on in the direction of `step`.
    function focusRow(row: int, step: int, reason: int) {
        for (; row >= 0 && row < entries.count; row += step) {
            const entry = entries.itemAt(row)
            if (entry && entry.visible) {
                entry.forceActiveFocus(reason)
                return
            }
        }
    }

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
            delegate: AppItemDelegate {
                id: row
                required property var modelData
                required property int index
                readonly property bool danger: modelData.entry === "delete"

                objectName: "userMenu_" + modelData.entry
                text: modelData.entry === "changeUsername" ? qsTr("profile.change_username")
                    : (modelData.entry === "delete" ? qsTr("profile.doyouwantdelete") : qsTr("profile.logout"))
                visible: modelData.entry !== "changeUsername" || !menu.social
                width: menu.width
                height: visible ? 48 : 0
                radius: 0
                leftPadding: 16
                rightPadding: 16
                Accessible.role: Accessible.MenuItem
                onClicked: menu.choose(row.modelData.entry)
                Keys.onDownPressed: menu.focusRow(row.index + 1, 1, Qt.TabFocusReason)
                Keys.onUpPressed: menu.focusRow(row.index - 1, -1, Qt.BacktabFocusReason)

                contentItem: Row {
                    spacing: 12
                    SvgIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.modelData.icon
                        size: 20
                        color: row.danger ? Theme.dangerText : Theme.icon
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: menu.width - 64
                        text: row.text
                        textFormat: Text.PlainText
                        color: row.danger ? Theme.dangerText : Theme.text
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
