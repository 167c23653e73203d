import QtQuick
import Varaqon.Core

// The screenshot scenes of the featured-author section and the authors page
// (scripts/screenshot --scene), signed in as the demo account once the shop's catalogue is
// stored, so that the rows are full and the demo account's read titles are marked.
Timer {
    id: scenes
    // Where the shown page is looked for.
    property Item shown: null
    property var steps: []

    readonly property var names: ["sarvoz", "reading-system", "sarvoz-about", "authors", "author", "update"]

    interval: 100
    repeat: true

    // False for a scene that is not the section's.
    function show(scene: string): bool {
        if (scenes.names.indexOf(scene) < 0)
            return false
        if (scene === "update")
            return true  // the simulator announces a newer version; the panel shows the button
        ApplicationRoot.signInForScreenshot()
        scenes.steps = [
            () => AuthBloc.signedIn && ShoppingBloc.status === SubmissionStatus.SubmissionStatus.success,
            () => scenes.open(scene)
        ]
        scenes.start()
        return true
    }

    onTriggered: {
        if (scenes.steps.length === 0) {
            scenes.stop()
            return
        }
        // A step that gives false is tried again at the next tick.
        if (scenes.steps[0]())
            scenes.steps = scenes.steps.slice(1)
    }

    function open(scene: string): bool {
        if (scene === "reading-system") {
            SarvozBloc.changePage(SarvozPageEnum.SarvozPageEnum.readingSystem)
            SarvozPages.nextPage(0)
        } else if (scene === "sarvoz-about") {
            scenes.openAbout()
        } else if (scene === "authors" || scene === "author") {
            NavigationBloc.select(5)
            if (scene === "author")
                scenes.steps = scenes.steps.concat([() => scenes.openAuthor()])
        }
        return true
    }

    // The second section with a search whose matches are highlighted.
    function openAbout() {
        const main = scenes.find(scenes.shown, "sarvozPageMain") as SarvozPageMain
        if (main === null)
            return
        main.openAbout()
        SarvozBloc.selectAbout(1)
        const query = Localization.locale === "ru_RU" ? "книг" : "kitob"
        SearchText.text = query
        SarvozBloc.search(query)
    }

    function openAuthor(): bool {
        const page = scenes.find(scenes.shown, "authorsPage") as AuthorsPage
        if (page === null || !page.hasAuthor(2))
            return false
        page.openAuthor(2)
        return true
    }

    function find(item: Item, name: string): Item {
        if (item.objectName === name && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = scenes.find(item.children[i], name)
            if (found !== null)
                return found
        }
        return null
    }
}
