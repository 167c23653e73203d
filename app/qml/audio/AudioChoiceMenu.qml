pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The pop-up list of the speed and repeat menus: one entry per choice, top to bottom; the
// current one is green with a check mark. Up, Down and Enter choose from the keyboard.
Popup {
    id: menu
    // [{label, current}]
    property var entries: []
    property real entryWidth: 260
    signal chosen(int index)

    padding: 6
    margins: 8  // kept inside the window
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    background: Rectangle {
        radius: 10
        color: Theme.panel
        border.width: 1
        border.color: Theme.divider
    }

    onOpened: {
        let current = 0
        for (let i = 0; i < menu.entries.length; ++i) {
            if (menu.entries[i].current)
                current = i
        }
        list.currentIndex = current
        list.forceActiveFocus()
    }

    function choose(index) {
        menu.close()
        menu.chosen(index)
    }

    ListView {
        id: list
        implicitWidth: menu.entryWidth
        implicitHeight: contentHeight
        interactive: false
        keyNavigationEnabled: true
        model: menu.entries
        Keys.onReturnPressed: menu.choose(list.currentIndex)
        Keys.onEnterPressed: menu.choose(list.currentIndex)
        Keys.onSpacePressed: menu.choose(list.currentIndex)

        delegate: Rectangle {
            id: entry
            required property var modelData
            required property int index
            readonly property bool current: modelData.current

            objectName: menu.objectName + "_" + entry.index
            width: menu.entryWidth
            height: 40
            radius: 6
            color: entryMouse.containsMouse || (list.activeFocus && ListView.isCurrentItem)
                   ? Theme.hover : "transparent"
            Accessible.role: Accessible.MenuItem
            Accessible.name: entry.modelData.label
            Accessible.checked: entry.current
            Accessible.onPressAction: menu.choose(entry.index)

            Text {
                anchors {
                    left: parent.left; leftMargin: 12; right: check.left; rightMargin: 8
                    verticalCenter: parent.verticalCenter
                }
                text: entry.modelData.label
                textFormat: Text.PlainText
                color: entry.current ? Theme.green : Theme.text
                font.pixelSize: 15
                font.weight: entry.current ? Font.DemiBold : Font.Normal
                elide: Text.ElideRight
            }
            SvgIcon {
                id: check
                visible: entry.current
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                name: "check.svg"
                size: 18
                color: Theme.green
            }
            MouseArea {
                id: entryMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: menu.choose(entry.index)
            }
        }
    }
}
