import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Core

// The volume: a volume-down icon (silence), a slider from 0 to 1 and a volume-up icon (full).
// Each slider starts at 1.0 and keeps its own value; the player's volume is not stored. The
// end icon that matches the value is drawn in the slider's colour.
Row {
    id: root
    objectName: "audioVolumeSlider"
    property real value: 1.0

    function setVolume(volume) {
        root.value = Math.max(0, Math.min(1, volume))
        if (PlayerBloc)
            PlayerBloc.setVolume(root.value)
    }

    width: 341
    spacing: 4

    AudioIconButton {
        objectName: "volumeDownButton"
        anchors.verticalCenter: parent.verticalCenter
        icon: "player/volume_down.svg"
        iconSize: 20
        iconColor: root.value <= 0 ? Theme.slider : Theme.icon
        tooltip: qsTr("player.mute")
        onClicked: root.setVolume(0)
    }

    Slider {
        id: slider
        objectName: "volumeSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * 44 - 2 * root.spacing
        from: 0
        to: 1
        value: root.value
        Accessible.name: qsTr("player.volume")
        onMoved: root.setVolume(slider.value)

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: Theme.tile
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: Theme.slider
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 14
            height: 14
            radius: 7
            color: Theme.slider
            border.width: slider.activeFocus ? 2 : 0
            border.color: Theme.green
        }
    }

    AudioIconButton {
        objectName: "volumeUpButton"
        anchors.verticalCenter: parent.verticalCenter
        icon: "player/volume_up.svg"
        iconSize: 20
        iconColor: root.value >= 1 ? Theme.slider : Theme.icon
        tooltip: qsTr("player.max_volume")
        onClicked: root.setVolume(1)
    }
}
