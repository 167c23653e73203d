import QtQuick
import Varaqon.Common
import Varaqon.Core

// The speed menu: six speeds; the player's speed is checked and named by the button's tooltip.
// Choosing one sets it and keeps it for the next runs. Enter or Space opens the menu, Escape
// closes it and gives the keyboard back to the button.
IconButton {
    id: button
    objectName: "audioSpeedButton"
    iconName: "player/speed.svg"

    // The labels are looked up as keys; "0.75x" plays at 0.745.
    readonly property var speeds: [
        { label: qsTr("0.5x"), rate: 0.5 },
        { label: qsTr("0.75x"), rate: 0.745 },
        { label: qsTr("player.sp_simple"), rate: 1.0 },
        { label: qsTr("1.25x"), rate: 1.25 },
        { label: qsTr("1.5x"), rate: 1.5 },
        { label: qsTr("2x"), rate: 2.0 }
    ]
    readonly property int current: {
        const rate = PlayerBloc ? PlayerBloc.playbackRate : 1.0
        for (let i = 0; i < button.speeds.length; ++i) {
            if (Math.abs(rate - button.speeds[i].rate) < 0.001)
                return i
        }
        return -1
    }
    readonly property string label: qsTr("player.speed")
        + (button.current >= 0 ? ": " + button.speeds[button.current].label : "")

    // No tooltip while the menu is open: it would stand over the menu's entries.
    toolTipText: menu.visible ? "" : button.label
    Accessible.name: button.label
    checked: menu.visible

    onClicked: menu.visible ? menu.close() : menu.open()

    AudioChoiceMenu {
        id: menu
        objectName: "audioSpeedMenu"
        entryWidth: 180
        x: (button.width - width) / 2
        y: -height - 8
        entries: button.speeds.map((speed, index) => ({ label: speed.label, current: index === button.current }))
        onChosen: index => {
            if (PlayerBloc)
                PlayerBloc.setPlaybackRate(button.speeds[index].rate)
        }
        onClosed: if (button.visible) button.forceActiveFocus(Qt.PopupFocusReason)
    }
}
