import QtQuick
import Varaqon.Core

// The repeat menu: what happens at the end of a track, and the sleep timers. Its tooltip is
// the current choice.
AudioIconButton {
    id: button
    objectName: "repeatOptionsButton"
    icon: "player/snooze.svg"
    checked: menu.visible

    // In the order of RepeatOptions.
    readonly property var labels: [
        qsTr("player.loop_all"), qsTr("player.one_item"), qsTr("player.minute60"),
        qsTr("player.minute30"), qsTr("player.minute15"), qsTr("player.loop_one")
    ]
    readonly property int current: PlayerBloc ? PlayerBloc.repeatOption : 0
    tooltip: labels[current] ?? ""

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
    }
}
