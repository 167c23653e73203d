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
    Accessible.role: Accessible.PageTab
    Accessible.name: title
    Accessible.selected: selected
    Accessible.onPressAction: entry.clicked()
    color: "transparent"
    endControl: sarvozSwitch ? onlySarvozSwitch : null

    Component {
        id: onlySarvozSwitch
        CustomSwitch {
            id: onlySarvoz
            objectName: "onlySarvozSwitch"
            value: NavigationBar.onlySarvoz
            Accessible.role: Accessible.CheckBox
            Accessible.name: qsTr("sarvoz.only_sarvozbek_books")
            Accessible.checkable: true
            Accessible.checked: value
            Accessible.onPressAction: onlySarvoz.toggled(!onlySarvoz.value)
            Accessible.onToggleAction: onlySarvoz.toggled(!onlySarvoz.value)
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
            textFormat: Text.PlainText
            color: entry.contentColor
            font.pixelSize: 15
            font.weight: entry.selected ? Font.DemiBold : Font.Medium
            elide: Text.ElideRight
        }
    }
}
