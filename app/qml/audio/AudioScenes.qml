import QtQuick
import Varaqon.Core

// The audio screens for screenshots (scripts/screenshot --scene), signed in as the demo
// account once the shop's catalogue is stored: the audiobooks page ("audios"), the details
// page of the owned audiobook with the lowest id while its tracks download ("audio-details"), the same
// page playing ("player"), the same with the play button's tooltip shown ("tooltip") and the mini
// player under the audiobooks page ("mini-player").
Item {
    id: scenes
    readonly property var names: ["audios", "audio-details", "player", "mini-player", "tooltip"]
    property string scene: ""
    property var steps: []

    // False when the scene is not one of the audio screens.
    function show(name) {
        if (scenes.names.indexOf(name) < 0)
            return false
        scenes.scene = name
        ApplicationRoot.signInForScreenshot()
        scenes.steps = [
            () => AuthBloc !== null && AuthBloc.signedIn && BookBloc !== null
                  && BookBloc.status === SubmissionStatus.SubmissionStatus.success,
            () => { NavigationBloc.select(2); return true },
            () => scenes.openFirstAudiobook(),
            () => scenes.detailsReady(),
            () => scenes.act()
        ]
        if (name === "audios")
            scenes.steps.length = 2
        stepper.start()
        return true
    }

    function find(item, name) {
        if (item.objectName === name && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = scenes.find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    function item(name) { return scenes.find(scenes.Window.window.contentItem, name) }

    function openFirstAudiobook() {
        const page = scenes.item("audioPage")
        if (!page || page.audios.list.count === 0)
            return false
        // The one with the lowest id: the one the screenshot script holds a track of back.
        let first = page.audios.list.get(0).bookId
        for (let row = 1; row < page.audios.list.count; ++row)
            first = Math.min(first, page.audios.list.get(row).bookId)
        opener.open(first)
        return true
    }

    function detailsReady() {
        const page = scenes.item("audioDetailsPage")
        return page !== null && page.details.status === SubmissionStatus.SubmissionStatus.success
               && PlayerBloc.initialTitle.length > 0 && DownloadBloc.queue.length === 0
    }

    function act() {
        const details = scenes.item("audioDetailsPage").details
        if (scenes.scene === "audio-details") {
            details.toggleDownloadAll()
        } else {
            details.playPause()
            if (scenes.scene === "mini-player")
                AppNavigator.pop()
            else if (scenes.scene === "tooltip")
                (scenes.item("playPauseButton") as PlayPauseButton).toolTip.open()
        }
        return true
    }

    AudioDetailsOpener { id: opener }

    Timer {
        id: stepper
        interval: 100
        repeat: true
        onTriggered: {
            while (scenes.steps.length > 0 && scenes.steps[0]())
                scenes.steps.shift()
            if (scenes.steps.length === 0)
                stepper.stop()
        }
    }
}
