import QtQuick
import Varaqon.Common
import Varaqon.Core

// The repeat menu: what happens at the end of a track, and the sleep timers. Its tooltip is
// the current choice. Enter or Space opens the menu, Escape closes it and gives the keyboard
// back to the button.
IconButton {
    id: button
    objectName: "repeatOptionsButton"
    iconName: "player/snooze.svg"

    // In the order of RepeatOptions.
    readonly property var labels: [
        qsTr("player.loop_all"), qsTr("player.one_item"), qsTr("player.minute60"),
        qsTr("player.minute30"), qsTr("player.minute15"), qsTr("player.loop_one")
    ]
    readonly property int current: PlayerBloc ? PlayerBloc.repeatOption : 0
    readonly property string label: button.labels[button.current] ?? ""

    // No tooltip while the menu is open: it would stand over the menu's entries.
    toolTipText: menu.visible ? "" : button.label
    Accessible.name: button.label
    checked: menu.visible

    onClicked: menu.visible ? menu.close() : menu.open()

    AudioChoiceMenu {
        id: menu
        objectName: "repeatOptionsMenu"
        entryWidth: 280
        x: (button.width - width) / 2
        y: -height - 8
        entries: button.labels.map((label, index) => ({ label: label, current: index === button.current }))
        onChosen: index => {
            if (PlayerBloc)
                PlayerBloc.setRepeatOption(index)
        }
        onClosed: if (button.visible) button.forceActiveFocus(Qt.PopupFocusReason)
    }
}
