import QtQuick
import Varaqon.Common
import Varaqon.Core

// One entry of the navigation panel: its icon and title, highlighted in green while its page
// is shown, tinted on hover.
CustomListTile {
    id: entry
    property string icon: ""
    property string title: ""

    // The shop restriction switch at the end of the entry; a tap asks for its opposite value.
    property bool sarvozSwitch: false
    signal sarvozSwitchToggled(bool value)

    readonly property color contentColor: selected ? "#FFFFFF" : Theme.icon

    implicitHeight: 42
    color: "transparent"
    endControl: sarvozSwitch ? onlySarvozSwitch : null

    Component {
        id: onlySarvozSwitch
        CustomSwitch {
            objectName: "onlySarvozSwitch"
            value: NavigationBar.onlySarvoz
        }
    }

    Connections {
        target: entry.endItem as CustomSwitch
        function onToggled(value: bool) { entry.sarvozSwitchToggled(value) }
    }

    Row {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 12

        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: entry.icon
            size: 20
            color: entry.contentColor
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32
            text: entry.title
            color: entry.contentColor
            font.pixelSize: 15
            font.weight: entry.selected ? Font.DemiBold : Font.Medium
            elide: Text.ElideRight
        }
    }
}
