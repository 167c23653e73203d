import QtQuick
import Varaqon.Common
import Varaqon.Core

// The catalogue's screenshot scenes (scripts/screenshot --scene), all signed in as the demo
// account once the shop's catalogue is stored: a page, or a page with the book page or an
// order's details over it. "book-downloading" and "book-downloaded" press the owned e-book's
// download button (the screenshot script makes the book files arrive slowly for the first).
Timer {
    id: scenes
    // Where the shown page is looked for.
    property Item shown: null
    property var steps: []

    readonly property var pages: ({
        "books": 1, "book": 1, "book-downloading": 1, "book-downloaded": 1, "book-for-sale": 3, "shop": 3, "discounts": 4, "favourites": 6,
        "read-books": 7, "payments": 8, "payment-info": 8
    })

    interval: 100
    repeat: true

    // False for a scene that is not the catalogue's.
    function show(scene: string): bool {
        if (scenes.pages[scene] === undefined)
            return false
        ApplicationRoot.signInForScreenshot()
        scenes.steps = [
            () => AuthBloc.signedIn && ShoppingBloc.status === SubmissionStatus.SubmissionStatus.success,
            () => {
                if (scene === "favourites")
                    scenes.markFavourites()
                NavigationBloc.select(scenes.pages[scene])
                return true
            },
            () => scenes.overlay(scene)
        ]
        if (scene === "book-downloading" || scene === "book-downloaded")
            scenes.steps.push(() => scenes.pressDownload())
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

    function overlay(scene: string): bool {
        if (scene === "book" || scene === "book-downloading" || scene === "book-downloaded") {
            const page = scenes.find(scenes.shown, "booksPage") as BooksPage
            return page !== null && scenes.openFirst(page.books.list, book => book.mtype === "book" && book.lang !== "ru")
        }
        if (scene === "book-for-sale")
            return scenes.openFirst(ShoppingBloc.list, book => book.hasDiscount && book.mtype === "book")
        if (scene === "payment-info") {
            const row = scenes.find(scenes.shown, "paymentRow") as PaymentRow
            if (row !== null)
                row.opened()
            return row !== null
        }
        return true
    }

    // The download button of the open book page, once it is there.
    function pressDownload(): bool {
        let top = scenes.shown
        while (top.parent !== null)
            top = top.parent
        const button = scenes.find(top, "downloadPrimaryButton") as PrimaryButton
        if (button === null)
            return false
        button.clicked()
        return true
    }

    function openFirst(list: BookListModel, accepts: var): bool {
        for (let row = 0; row < list.count; ++row) {
            const book = list.get(row)
            if (accepts(book)) {
                BookPageRouter.open(book.bookId)
                return true
            }
        }
        return false
    }

    // The first five titles of the shop become favourites.
    function markFavourites() {
        const list = ShoppingBloc.list
        for (let row = 0; row < Math.min(5, list.count); ++row)
            CatalogueStore.setFavorite(list.get(row).bookId, true)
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
