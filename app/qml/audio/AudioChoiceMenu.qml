pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Varaqon.Common

// The menu of the speed and the repeat buttons: one checkable entry per choice, top to bottom,
// the current one checked. It opens on the current choice, so Up and Down start from there.
AppMenu {
    id: menu
    // [{label, current}]
    property var entries: []
    property real entryWidth: 260
    signal chosen(int index)

    width: menu.entryWidth + menu.leftPadding + menu.rightPadding
    // A press on the button that opened it closes it through the button, not twice.
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent

    function markCurrent() {
        for (let i = 0; i < menu.entries.length; ++i) {
            if (menu.entries[i].current)
                menu.currentIndex = i
        }
    }
    onAboutToShow: menu.markCurrent()

    // Counted, not given the entries: a new list of entries (the current choice moved) then
    // updates the items instead of making them again.
    Instantiator {
        model: menu.entries.length
        delegate: AppMenuItem {
            id: entry
            required property int index
            readonly property var choice: menu.entries[entry.index] ?? ({ label: "", current: false })
            readonly property bool current: entry.choice.current

            text: entry.choice.label
            checkable: true
            checked: entry.current
            onTriggered: menu.chosen(entry.index)
        }
        onObjectAdded: (index, object) => {
            const entry = object as AppMenuItem
            entry.objectName = menu.objectName + "_" + index
            menu.insertItem(index, entry)
        }
        onObjectRemoved: (index, object) => menu.removeItem(object as AppMenuItem)
    }
}
