import QtQuick
import Varaqon.Common
import Varaqon.Core

// One entry of the navigation panel: its icon and title, green while its page is shown,
// tinted on hover. Enter, Space and a click open it; Up and Down move to the entry above or
// below (`moveRequested`).
AppItemDelegate {
    id: entry
    property string iconName: ""
    property string title: ""

    // The shop restriction switch at the end of the entry; it asks for its opposite value.
    property bool sarvozSwitch: false
    signal sarvozSwitchToggled(bool value)
    // -1 up, +1 down.
    signal moveRequested(int step)

    readonly property color contentColor: selected ? Theme.onGreen : Theme.icon

    implicitHeight: 42
    text: title
    leftPadding: 12
    rightPadding: 12
    selectedColor: Theme.selectedGreen

    Keys.onUpPressed: entry.moveRequested(-1)
    Keys.onDownPressed: entry.moveRequested(1)

    contentItem: Item {
        Row {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors.rightMargin: onlySarvoz.visible ? onlySarvoz.width + 4 : 0
            spacing: 12

            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: entry.iconName
                size: 20
                color: entry.contentColor
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32
                text: entry.title
                textFormat: Text.PlainText
                color: entry.contentColor
                font.pixelSize: 15
                font.weight: entry.selected ? Font.DemiBold : Font.Medium
                elide: Text.ElideRight
            }
        }
    }

    // A child of the entry, not of its content, so that it is the next Tab stop after it; the
    // Up and Down keys it leaves come to the entry.
    Loader {
        id: onlySarvoz
        active: entry.sarvozSwitch
        visible: active
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        sourceComponent: CustomSwitch {
            objectName: "onlySarvozSwitch"
            value: NavigationBar.onlySarvoz
            text: qsTr("sarvoz.only_sarvozbek_books")
            onChangeRequested: (value) => entry.sarvozSwitchToggled(value)
        }
    }
}
