import QtQuick
import Varaqon.Common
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

    IconButton {
        objectName: "volumeDownButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "player/volume_down.svg"
        iconSize: 20
        iconColor: root.value <= 0 ? Theme.slider : Theme.icon
        toolTipText: qsTr("player.mute")
        onClicked: root.setVolume(0)
    }

    AppSlider {
        id: slider
        objectName: "volumeSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * 44 - 2 * root.spacing
        from: 0
        to: 1
        stepSize: 0.05
        pageSteps: 4
        sourceValue: root.value
        handleSize: 14
        Accessible.name: qsTr("player.volume")
        onMoved: root.setVolume(slider.value)
    }

    IconButton {
        objectName: "volumeUpButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "player/volume_up.svg"
        iconSize: 20
        iconColor: root.value >= 1 ? Theme.slider : Theme.icon
        toolTipText: qsTr("player.max_volume")
        onClicked: root.setVolume(1)
    }
}
