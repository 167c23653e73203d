import QtQuick
import Varaqon.Core

// The speed menu: six speeds; the player's speed is marked. Choosing one sets it and keeps it
// for the next runs.
AudioIconButton {
    id: button
    objectName: "audioSpeedButton"
    icon: "player/speed.svg"
    tooltip: qsTr("player.speed")
    checked: menu.visible

    // The labels are looked up as keys; "0.75x" plays at 0.745.
    readonly property var speeds: [
        { label: qsTr("0.5x"), rate: 0.5 },
        { label: qsTr("0.75x"), rate: 0.745 },
        { label: qsTr("player.sp_simple"), rate: 1.0 },
        { label: qsTr("1.25x"), rate: 1.25 },
        { label: qsTr("1.5x"), rate: 1.5 },
        { label: qsTr("2x"), rate: 2.0 }
    ]

    onClicked: menu.visible ? menu.close() : menu.open()

    AudioChoiceMenu {
        id: menu
        objectName: "audioSpeedMenu"
        entryWidth: 180
        x: (button.width - width) / 2
        y: -height - 8
        entries: button.speeds.map(speed => ({
            label: speed.label,
            current: !!PlayerBloc && Math.abs(PlayerBloc.playbackRate - speed.rate) < 0.001
        }))
        onChosen: index => {
            if (PlayerBloc)
                PlayerBloc.setPlaybackRate(button.speeds[index].rate)
        }
    }
}
