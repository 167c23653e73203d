pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The menu of the language switch: Uzbek (Cyrillic), Uzbek (Latin) and Russian; the current
// language is green and cannot be chosen.
Popup {
    id: menu
    objectName: "languageMenu"
    // Below the switch, right-aligned with it (its loader covers the switch).
    y: parent ? parent.height + 6 : 0
    x: parent ? parent.width - width : 0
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
                    textFormat: Text.PlainText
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
