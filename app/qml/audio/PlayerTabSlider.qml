import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Core

// The mini player's thin position line across the whole bar, from 0 to the track's length + 1;
// its thumb is a small pill with the elapsed time. Moving it seeks.
Slider {
    id: slider
    objectName: "playerTabSlider"
    // Only whole seconds reach the line, so it redraws once a second.
    readonly property int seconds: PlayerBloc ? PlayerBloc.currentDuration : 0

    from: 0
    to: (PlayerBloc ? Math.max(0, PlayerBloc.trackSeconds) : 0) + 1
    value: slider.seconds
    live: false
    padding: 0
    implicitHeight: 18
    Accessible.name: qsTr("player.position")
    onMoved: if (PlayerBloc) PlayerBloc.seekTo(Math.floor(slider.value))

    background: Item {
        x: slider.leftPadding
        width: slider.availableWidth
        height: slider.height
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 3
            color: Theme.tile
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                color: Theme.green
            }
        }
    }
    // While dragged: the time under the thumb.
    readonly property string thumbText: PlayerBloc ? PlayerBloc.countDuration(
        slider.pressed ? Math.floor(slider.valueAt(slider.visualPosition)) : slider.seconds) : ""

    TextMetrics {
        id: metrics
        text: slider.thumbText
        font.pixelSize: 10
        font.weight: Font.DemiBold
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: Math.ceil(metrics.width) + 12
        height: 16
        radius: 8
        color: Theme.green
        border.width: slider.activeFocus ? 2 : 0
        border.color: Theme.white
        Text {
            anchors.centerIn: parent
            text: slider.thumbText
            textFormat: Text.PlainText
            color: Theme.white
            font: metrics.font
        }
    }
}
