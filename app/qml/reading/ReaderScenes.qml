import QtQuick
import Varaqon.Core

// The reader for screenshots (scripts/screenshot --scene), signed in as the demo account: the
// long book is downloaded as the book page does it and opened at its first page with an Arabic
// passage ("reader"), with the side panel showing the contents ("reader-contents"), a search
// ("reader-search") or bookmarks ("reader-bookmarks"). The paper is the one the script names
// (--reader-background), else the stored or the theme's.
Item {
    id: scenes
    readonly property var names: ["reader", "reader-contents", "reader-search", "reader-bookmarks"]
    readonly property int longBookId: 185
    property string scene: ""
    property var steps: []
    property bool downloaded: false

    // False when the scene is not one of the reader's.
    function show(name) {
        if (scenes.names.indexOf(name) < 0)
            return false
        scenes.scene = name
        ApplicationRoot.signInForScreenshot()
        scenes.steps = [
            () => AuthBloc !== null && AuthBloc.signedIn && BookBloc !== null
                  && BookBloc.status === SubmissionStatus.SubmissionStatus.success,
            () => { scenes.download(); return true },
            () => scenes.downloaded,
            () => { BookBloc.selectBook(scenes.longBookId); return true },
            () => BookBloc.book.bookId === scenes.longBookId,
            () => { scenes.open(); return true },
            () => scenes.reader() !== null && scenes.reader().ready,
            () => scenes.act()
        ]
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
    function reader() { return scenes.find(scenes.Window.window.contentItem, "readingPage") }

    // The download machine is made only for a scene: it needs the program's services.
    function download() {
        scenes.downloader = downloaderComponent.createObject(scenes) as BookDownloadBloc
        scenes.downloader.bookId = scenes.longBookId
        scenes.downloader.download(() => { scenes.downloaded = true },
                                   message => console.warn("reader scene: the book did not download:", message))
    }

    function open() {
        AppNavigator.pushWith("qrc:/qt/qml/Varaqon/Reading/ReadingPageVertical.qml",
                              { bookPath: scenes.downloader.bookPath })
    }

    function act() {
        const page = scenes.reader()
        const background = ({ white: 0, yellow: 1, black: 2 })[ApplicationRoot.screenshotReaderBackground]
        if (background !== undefined)
            page.controller.setBackground(background)
        let first = 0
        for (let i = 0; i < 80 && i < page.reading.pageCount; ++i) {
            if (page.reading.pageText(i).indexOf("MeQuran") >= 0) {
                first = i
                break
            }
        }
        page.jumpTo(first)
        if (scenes.scene === "reader-contents") {
            page.controller.setSectionType(SectionType.SectionType.sections)
        } else if (scenes.scene === "reader-search") {
            // Typed in the interface's script, as a reader would.
            const word = TextConverter.toCurrentLocale(scenes.someWord(page.reading.pageText(first)))
            page.controller.setSectionType(SectionType.SectionType.search)
            const field = scenes.find(page, "readerSearchField")
            if (field)
                field.text = word  // as if typed: the field shows what is searched for
            page.reading.search(word)
        } else if (scenes.scene === "reader-bookmarks") {
            for (const index of [first, first + 3, first + 12])
                page.reading.addBookmark(index, page.reading.pageText(index))
            page.controller.setSectionType(SectionType.SectionType.bookmarks)
        }
        return true
    }

    // A longer word of the page's text, to search for.
    function someWord(html) {
        const words = html.replace(/<[^>]*>/g, " ").split(/[\s.,;:!?«»"()]+/)
        for (const word of words) {
            if (word.length >= 6)
                return word
        }
        return words.length > 0 ? words[0] : ""
    }

    property BookDownloadBloc downloader: null
    Component {
        id: downloaderComponent
        BookDownloadBloc { transfers: BookTransfers }
    }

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
