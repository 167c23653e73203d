pragma ComponentBehavior: Bound
import QtQuick
import QtQml
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The menu of the language switch: Uzbek (Cyrillic), Uzbek (Latin) and Russian; the current
// language is checked and cannot be chosen again. Up and Down move, Enter or Space choose,
// Escape closes it.
AppMenu {
    id: menu
    objectName: "languageMenu"
    // Below the switch, right-aligned with it (its loader covers the switch).
    y: parent ? parent.height + 6 : 0
    x: parent ? parent.width - width : 0
    width: 188
    // A press on the switch itself closes the menu through the switch.
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent

    property string chosenLocale: ""
    Timer {
        id: chooseAfterClick
        interval: 0
        onTriggered: LanguageSwitch.choose(menu.chosenLocale)
    }

    Instantiator {
        model: LanguageSwitch.entries
        delegate: AppMenuItem {
            // {locale, name, current}
            required property var modelData
            readonly property string localeName: modelData.locale
            readonly property bool current: modelData.current

            objectName: "languageEntry_" + localeName
            text: modelData.name
            checkable: true
            checked: current
            enabled: !current
            // Choosing remakes the entries, this one too: after its click has ended.
            onTriggered: {
                menu.chosenLocale = localeName
                menu.close()
                chooseAfterClick.start()
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object as AppMenuItem)
        onObjectRemoved: (index, object) => menu.removeItem(object as AppMenuItem)
    }
}
