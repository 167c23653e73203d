pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Core

// The navigation panel: the product's logo and name, the page entries (which ones are shown
// follows "only_sarvoz" and the signed-in user), the about and sign-out entries, and the
// update button at the very bottom.
Rectangle {
    id: panel
    objectName: "navigationPanel"
    signal aboutRequested()
    signal logoutRequested()
    signal onlySarvozToggled(bool value)

    implicitWidth: 264
    color: Theme.panel

    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1
        color: Theme.divider
    }

    Row {
        id: heading
        anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 16 }
        height: 54
        spacing: 12

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 54
            source: "image://asset/path.png"
            sourceSize.width: 144
            sourceSize.height: 162
            smooth: true
            mipmap: true
        }
        Text {
            objectName: "productName"
            anchors.verticalCenter: parent.verticalCenter
            text: "Varaqon eBook"
            color: Theme.green
            font.pixelSize: 21
            font.weight: Font.Bold
        }
    }

    Flickable {
        id: list
        anchors {
            left: parent.left; right: parent.right; top: heading.bottom; bottom: updateButton.top
            topMargin: 18; bottomMargin: 8
        }
        contentHeight: entries.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: entries
            anchors { left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12 }
            spacing: 2

            Repeater {
                id: slots
                model: NavigationBar

                delegate: Column {
                    id: slot
                    required property int pageIndex
                    required property string titleKey
                    required property string icon
                    required property bool shown
                    required property string action
                    required property bool sarvozSwitch

                    width: entries.width
                    visible: shown
                    height: visible ? implicitHeight : 0

                    // The about and sign-out entries sit under a divider.
                    Item {
                        width: parent.width
                        height: slot.action === "about" ? 17 : 0
                        visible: slot.action === "about"
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 12 }
                            height: 1
                            color: Theme.divider
                        }
                    }

                    NavigationEntry {
                        id: navEntry
                        objectName: "navEntry" + slot.pageIndex
                        width: parent.width
                        iconName: slot.icon
                        title: qsTr(slot.titleKey)
                        selected: slot.action === "page" && NavigationBloc.index === slot.pageIndex
                        sarvozSwitch: slot.sarvozSwitch
                        onSarvozSwitchToggled: (value) => panel.onlySarvozToggled(value)
                        onMoveRequested: (step) => panel.moveFocus(navEntry, step)
                        onActiveFocusChanged: if (activeFocus) panel.reveal(navEntry)
                        onClicked: {
                            if (slot.action === "about")
                                panel.aboutRequested()
                            else if (slot.action === "logout")
                                panel.logoutRequested()
                            else
                                NavigationBloc.select(slot.pageIndex)
                        }
                    }
                }
            }
        }
    }

    // Gives the keyboard focus to the next shown entry above (`step` -1) or below (+1) `from`;
    // the first and the last entry keep it. The entries' switches are passed by.
    function moveFocus(from: Item, step: int) {
        let next = from
        for (let hop = 0; hop < 2 * slots.count; ++hop) {
            next = next.nextItemInFocusChain(step > 0)
            if (!next || !panel.inList(next))
                return
            if (next.objectName.startsWith("navEntry")) {
                next.forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return
            }
        }
    }

    function inList(item: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === entries)
                return true
        }
        return false
    }

    // Scrolls the list so that `entry` is seen whole.
    function reveal(entry: Item) {
        const top = entry.mapToItem(entries, 0, 0).y
        const bottom = top + entry.height
        if (top < list.contentY)
            list.contentY = top
        else if (bottom > list.contentY + list.height)
            list.contentY = bottom - list.height
    }

    UpdateButton {
        id: updateButton
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 12 }
        width: parent.width
    }
}
