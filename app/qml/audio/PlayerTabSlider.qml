import QtQuick
import Varaqon.Common
import Varaqon.Core

// The mini player's thin position line across the whole bar, from 0 to the track's length + 1;
// its thumb is a small pill with the elapsed time (while dragged: the time under it). Moving
// it seeks.
AppSlider {
    id: slider
    objectName: "playerTabSlider"
    // Only whole seconds reach the line, so it redraws once a second.
    readonly property int seconds: PlayerBloc ? PlayerBloc.currentDuration : 0

    from: 0
    to: (PlayerBloc ? Math.max(0, PlayerBloc.trackSeconds) : 0) + 1
    stepSize: 5
    pageSteps: 12
    sourceValue: slider.seconds
    live: false
    padding: 0
    implicitHeight: 18
    trackHeight: 3
    fillColor: Theme.green
    handleColor: Theme.green
    handleText: PlayerBloc ? PlayerBloc.countDuration(
        slider.pressed ? Math.floor(slider.valueAt(slider.visualPosition)) : slider.seconds) : ""
    Accessible.name: qsTr("player.position")
    onMoved: if (PlayerBloc) PlayerBloc.seekTo(Math.floor(slider.value))
}
