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

    Instantiator {
        model: menu.entries
        delegate: AppMenuItem {
            id: entry
            required property var modelData
            required property int index
            readonly property bool current: entry.modelData.current

            objectName: menu.objectName + "_" + entry.index
            text: entry.modelData.label
            checkable: true
            checked: entry.current
            onTriggered: menu.chosen(entry.index)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object as AppMenuItem)
        onObjectRemoved: (index, object) => menu.removeItem(object as AppMenuItem)
    }
}
