import QtQuick
import QtQuick.Controls.Basic
import "../common"

// The language switch: a globe, the first three letters of the current language and a down
// arrow. Its menu lists Uzbek (Cyrillic), Uzbek (Latin) and Russian; the current language is
// green and cannot be chosen.
Rectangle {
    id: button
    objectName: "languageSwitch"

    implicitWidth: row.implicitWidth + 24
    height: 40
    radius: 8
    color: theme.panel
    border.width: 1
    border.color: theme.divider

    function openMenu() { menu.open() }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: mouse.containsMouse || menu.visible ? theme.hover : "transparent"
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
            text: languageSwitch.shortName
            color: theme.text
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
            color: theme.panel
            border.width: 1
            border.color: theme.divider
        }

        contentItem: Column {
            spacing: 2
            Repeater {
                model: languageSwitch.entries
                delegate: Rectangle {
                    objectName: "languageEntry_" + modelData.locale
                    readonly property bool current: modelData.current
                    width: 176
                    height: 40
                    radius: 6
                    color: !current && entryMouse.containsMouse ? theme.hover : "transparent"

                    Text {
                        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        text: modelData.name
                        color: parent.current ? theme.green : theme.text
                        font.pixelSize: 15
                        font.weight: parent.current ? Font.DemiBold : Font.Normal
                    }
                    SvgIcon {
                        visible: parent.current
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        name: "check.svg"
                        size: 18
                        color: theme.green
                    }
                    MouseArea {
                        id: entryMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: !parent.current
                        cursorShape: parent.current ? Qt.ArrowCursor : Qt.PointingHandCursor
                        onClicked: {
                            menu.close()
                            languageSwitch.choose(modelData.locale)
                        }
                    }
                }
            }
        }
    }
}
