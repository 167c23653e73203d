pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The language switch: a globe, the first three letters of the current language and a down
// arrow, opening the language menu (LanguageMenu).
Rectangle {
    id: button
    objectName: "languageSwitch"

    implicitWidth: row.implicitWidth + 24
    height: 40
    radius: 8
    color: Theme.panel
    border.width: 1
    border.color: Theme.divider

    readonly property Popup menu: menuLoader.item as Popup
    readonly property bool menuShown: menu ? menu.visible : false

    function openMenu() {
        menuLoader.active = true
        button.menu.open()
    }
    function toggleMenu() {
        if (button.menuShown)
            button.menu.close()
        else
            button.openMenu()
    }

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("profile.language") + ": " + LanguageSwitch.shortName
    Accessible.onPressAction: button.toggleMenu()

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: mouse.containsMouse || button.menuShown ? Theme.hover : "transparent"
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "language.svg"
            size: 20
        }
        Text {
            objectName: "languageShortName"
            anchors.verticalCenter: parent.verticalCenter
            text: LanguageSwitch.shortName
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down.svg"
            size: 16
            rotation: button.menuShown ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.toggleMenu()
    }

    ToolTip.visible: mouse.containsMouse && !button.menuShown
    ToolTip.delay: 600
    ToolTip.text: qsTr("profile.language")

    // Made at its first opening; it covers the switch, which is the menu's parent.
    Loader {
        id: menuLoader
        anchors.fill: parent
        active: false
        source: "qrc:/qt/qml/Varaqon/Shell/LanguageMenu.qml"
    }
}
