import QtQuick
import Varaqon.Core

// The mini player under every page while something is loaded in the player: the position
// line, the cover, the audiobook's and the track's titles, the button row, the volume and a
// close button that stops the player. A tap elsewhere on the bar opens the playing
// audiobook's details page over the current page.
Rectangle {
    id: bar
    objectName: "audioPlayerTab"

    readonly property bool shown: !!PlayerBloc
        && (PlayerBloc.status === PlayerStatus.PlayerStatus.playing
            || PlayerBloc.status === PlayerStatus.PlayerStatus.paused)

    visible: bar.shown
    height: bar.shown ? 96 : 0
    color: Theme.panel

    function openDetails() {
        if (PlayerBloc)
            opener.open(PlayerBloc.bookId)
    }

    AudioDetailsOpener { id: opener }

    // The bar's controls are made when it is first shown: nothing is in the player at start,
    // so the program's first frame does not wait for them. They stay once made (the close
    // button hides the bar from its own click).
    property bool controlsMade: false
    onShownChanged: if (bar.shown) bar.controlsMade = true
    Loader {
        id: controls
        anchors.fill: parent
        active: bar.shown || bar.controlsMade
        // Named by its file, so that its types load with it, not with the program.
        source: "qrc:/qt/qml/Varaqon/Catalogue/AudioPlayerTabControls.qml"
    }
    Connections {
        target: controls.item
        ignoreUnknownSignals: true
        function onDetailsRequested() { bar.openDetails() }
    }
}
