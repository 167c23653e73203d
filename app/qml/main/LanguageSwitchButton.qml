pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The language switch: a globe, the first three letters of the current language and a down
// arrow. Its menu lists Uzbek (Cyrillic), Uzbek (Latin) and Russian; the current language is
// green and cannot be chosen.
Rectangle {
    id: button
    objectName: "languageSwitch"

    implicitWidth: row.implicitWidth + 24
    height: 40
    radius: 8
    color: Theme.panel
    border.width: 1
    border.color: Theme.divider

    function openMenu() { menu.open() }

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("profile.language") + ": " + LanguageSwitch.shortName
    Accessible.onPressAction: menu.visible ? menu.close() : menu.open()

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: mouse.containsMouse || menu.visible ? Theme.hover : "transparent"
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
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down.svg"
            size: 16
            rotation: menu.visible ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.visible ? menu.close() : menu.open()
    }

    ToolTip.visible: mouse.containsMouse && !menu.visible
    ToolTip.delay: 600
    ToolTip.text: qsTr("profile.language")

    Popup {
        id: menu
        objectName: "languageMenu"
        y: button.height + 6
        x: button.width - width
        width: 188
        padding: 6
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            radius: 10
            color: Theme.panel
            border.width: 1
            border.color: Theme.divider
        }

        // A child rather than the contentItem, which is deferred and takes no ids.
        Column {
            spacing: 2
            Repeater {
                model: LanguageSwitch.entries
                delegate: Rectangle {
                    id: languageEntry
                    // {locale, name, current}
                    required property var modelData
                    readonly property string locale: modelData.locale
                    readonly property bool current: modelData.current

                    objectName: "languageEntry_" + locale
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: modelData.name
                    Accessible.checkable: true
                    Accessible.checked: current
                    Accessible.onPressAction: if (!current) { menu.close(); LanguageSwitch.choose(locale) }
                    width: 176
                    height: 40
                    radius: 6
                    color: !current && entryMouse.containsMouse ? Theme.hover : "transparent"

                    Text {
                        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        text: languageEntry.modelData.name
                        color: parent.current ? Theme.green : Theme.text
                        font.pixelSize: 15
                        font.weight: parent.current ? Font.DemiBold : Font.Normal
                    }
                    SvgIcon {
                        visible: parent.current
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        name: "check.svg"
                        size: 18
                        color: Theme.green
                    }
                    MouseArea {
                        id: entryMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: !parent.current
                        cursorShape: parent.current ? Qt.ArrowCursor : Qt.PointingHandCursor
                        onClicked: {
                            menu.close()
                            LanguageSwitch.choose(languageEntry.locale)
                        }
                    }
                }
            }
        }
    }
}
