pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The reader, a route over the whole window: the side panel (hidden in full screen) beside
// the header and the book's pages, one paper per page in a continuous list. The page at the
// top of the list is saved in the book file whenever it changes; a book whose file cannot be
// written is read all the same, and says once that its position is not kept. A signed-in
// reader of a book not yet read finds a window-high block after the last page, and bringing it
// to the top offers once per visit to mark the book as read. A book without pages, and a file
// that cannot be read, show a message with the way back instead of the pages.
FocusScope {
    id: page
    objectName: "readingPage"
    property string bookPath: ""

    // Taken when the reader opens: the selected book and whether someone is signed in.
    property var book: ({})
    property bool authenticated: false
    readonly property string lang: page.book.lang !== undefined ? String(page.book.lang) : "uz"
    readonly property string bookTitle: page.book.title !== undefined ? String(page.book.title) : ""
    // The title as shown: an Uzbek book's in the interface's script, again when the language
    // changes.
    readonly property string shownTitle: TextConverter && Localization.locale.length > 0
        ? TextConverter.translate(page.bookTitle, page.lang) : page.bookTitle
    readonly property bool bookRead: page.book.read === true

    readonly property ReadingBloc reading: readingBloc
    readonly property ReadingControllerBloc controller: controllerBloc
    readonly property bool ready: readingBloc.status === SubmissionStatus.SubmissionStatus.success
    readonly property bool hasPages: page.ready && readingBloc.pageCount > 0
    // The index of the page last seen at the top of the list.
    property int topIndex: 0
    // The index of the trailing block once the book has more than one page, else -1.
    readonly property int lastPageIndex: page.ready && readingBloc.pageCount > 1 ? readingBloc.pageCount : -1
    property bool saveAsReadShown: false
    readonly property int currentBookmarkId: {
        const marks = readingBloc.bookmarks
        for (let i = 0; i < marks.length; ++i) {
            if (marks[i].pageNumber === controllerBloc.currentPage)
                return marks[i].id
        }
        return -1
    }

    // The way back also while a message stands in place of the pages.
    Keys.onEscapePressed: page.close()

    ReadingBloc { id: readingBloc }
    ReadingControllerBloc { id: controllerBloc }

    Component.onCompleted: {
        page.book = BookBloc ? BookBloc.book : {}
        page.authenticated = AuthBloc ? AuthBloc.signedIn === true : false
        SearchText.clear()
        readingBloc.start(page.bookPath)
        controllerBloc.start(Theme.night)
        pageArea.forceActiveFocus()
    }
    Component.onDestruction: {
        readingBloc.close()
        controllerBloc.close()
    }

    Binding {
        target: readingBloc.pages
        property: "lang"
        value: page.lang
    }
    Binding {
        target: readingBloc.pages
        property: "withSpacer"
        value: page.authenticated && !page.bookRead
    }

    Connections {
        target: readingBloc
        function onStatusChanged() {
            if (page.ready)
                savedPageTimer.start()
        }
        function onSaveRefused() {
            SnackBar.showFailure(qsTr("reader.cannot_save"))
        }
    }

    function close() {
        if (AppNavigator.canPop)
            AppNavigator.pop()
    }

    // Once the pages are shown, the list starts at the page that was at the top when the book
    // was left.
    Timer {
        id: savedPageTimer
        interval: 0
        onTriggered: page.showSavedPage()
    }
    function showSavedPage() {
        page.jumpTo(readingBloc.savedPageIndex)
        pageArea.forceActiveFocus()
    }

    // Brings the page with that index to the top of the list.
    function jumpTo(index: int) {
        if (list.count === 0)
            return
        scroll.stop()
        const target = Math.max(0, Math.min(index, list.count - 1))
        list.positionViewAtIndex(target, ListView.Beginning)
        page.topChanged()
    }
    function scrollBy(offset: real) {
        const start = scroll.running ? scroll.to : list.contentY
        const last = Math.max(list.originY, list.originY + list.contentHeight - list.height)
        scroll.stop()
        scroll.from = list.contentY
        scroll.to = Math.max(list.originY, Math.min(last, start + offset))
        scroll.start()
    }

    function topChanged() {
        if (!page.ready || list.count === 0)
            return
        const index = list.indexAt(list.width / 2, list.contentY + 1)
        if (index < 0 || index === page.topIndex)
            return
        page.topIndex = index
        readingBloc.saveLastPosition(index)
        controllerBloc.pageChanged(index)
        if (index === page.lastPageIndex && page.authenticated && !page.bookRead
                && !page.saveAsReadShown) {
            page.saveAsReadShown = true
            saveAsReadDialog.open()
        }
    }

    function toggleBookmark() {
        if (page.currentBookmarkId >= 0)
            readingBloc.removeBookmark(page.currentBookmarkId)
        else
            readingBloc.addBookmark(controllerBloc.currentPage, readingBloc.pageText(controllerBloc.currentPage))
    }

    function findRequested() {
        controllerBloc.setSectionType(SectionType.SectionType.search)
        if (controllerBloc.isFullScreen)
            controllerBloc.toggleScreenMode()
        page.focusPanelSearch()
    }
    function focusPanelSearch() {
        pageArea.forceActiveFocus()
        panel.focusSearch()
    }

    Rectangle {
        anchors.fill: parent
        color: controllerBloc.surroundColor
    }

    Spinner {
        objectName: "readerLoading"
        anchors.centerIn: parent
        width: 40
        height: 40
        color: Theme.green
        visible: readingBloc.status === SubmissionStatus.SubmissionStatus.inProgress
                 || readingBloc.status === SubmissionStatus.SubmissionStatus.initial
    }

    ReaderMessage {
        objectName: "readerFailure"
        anchors.centerIn: parent
        width: Math.max(0, Math.min(520, page.width - 48))
        visible: readingBloc.status === SubmissionStatus.SubmissionStatus.failure
        title: qsTr("reader.open_failed")
        detail: readingBloc.error.length > 0 ? qsTr(readingBloc.error) : ""
        textColor: controllerBloc.textColor
        onBackRequested: page.close()
    }

    ReaderMessage {
        objectName: "readerEmpty"
        anchors.centerIn: parent
        width: Math.max(0, Math.min(520, page.width - 48))
        visible: page.ready && !page.hasPages
        iconName: "open_book.svg"
        iconColor: controllerBloc.textColor
        title: qsTr("reader.no_pages")
        detail: qsTr("reader.no_pages_hint")
        textColor: controllerBloc.textColor
        onBackRequested: page.close()
    }

    // The page area: the side panel and the pages. It holds the keyboard focus while the reader
    // is open and takes it back whenever it goes elsewhere than into a dialog.
    FocusScope {
        id: pageArea
        objectName: "readerPageArea"
        anchors.fill: parent
        visible: page.hasPages
        focus: true

        onActiveFocusChanged: if (!pageArea.activeFocus) focusCheck.restart()

        Keys.onShortcutOverride: event => {
            event.accepted = event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)
        }
        Keys.onPressed: event => {
            if (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)) {
                page.findRequested()
            } else if (event.key === Qt.Key_Up) {
                page.scrollBy(-10)
            } else if (event.key === Qt.Key_Down) {
                page.scrollBy(10)
            } else if (event.key === Qt.Key_PageUp) {
                page.jumpTo(page.topIndex - 1)
            } else if (event.key === Qt.Key_PageDown) {
                page.jumpTo(page.topIndex + 1)
            } else if (event.key === Qt.Key_Escape) {
                page.close()
            } else {
                return
            }
            event.accepted = true
        }

        // The side panel: contents, bookmarks or the in-book search; absent in full screen.
        BookSectionsWithHeaders {
            id: panel
            objectName: "readerPanel"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: controllerBloc.isFullScreen ? 0 : 360
            visible: !controllerBloc.isFullScreen
            sections: readingBloc.sections
            bookmarks: readingBloc.bookmarks
            searchResult: readingBloc.searchResult
            query: readingBloc.query
            currentPage: controllerBloc.currentPage
            sectionType: controllerBloc.sectionType
            lang: page.lang
            bookTitle: page.bookTitle
            pageText: index => readingBloc.pageText(index)
            paperColor: controllerBloc.paperColor
            textColor: controllerBloc.textColor
            inactiveIconColor: controllerBloc.inactiveIconColor
            onJumpRequested: index => page.jumpTo(index)
            onSearched: text => readingBloc.search(text)
            onRemoveBookmarkRequested: id => readingBloc.removeBookmark(id)
            onSectionTypeChosen: type => controllerBloc.setSectionType(type)
            onCloseRequested: page.close()
        }

        ReadingPageHeader {
            id: header
            objectName: "readerHeader"
            anchors { left: panel.right; right: parent.right; top: parent.top }
            color: controllerBloc.paperColor
            textColor: controllerBloc.textColor
            title: page.shownTitle
            fullScreen: controllerBloc.isFullScreen
            bookmarked: page.currentBookmarkId >= 0
            canGoBack: page.topIndex > 0
            canGoForward: page.topIndex < list.count - 1
            onBackRequested: page.close()
            onPreviousPageRequested: page.jumpTo(page.topIndex - 1)
            onNextPageRequested: page.jumpTo(page.topIndex + 1)
            onReadingModeRequested: readingMode.open()
            onFullScreenToggled: controllerBloc.toggleScreenMode()
            onBookmarkToggled: page.toggleBookmark()
        }

        ListView {
            id: list
            objectName: "readerPages"
            anchors { left: panel.right; right: parent.right; top: header.bottom; bottom: parent.bottom }
            clip: true
            model: readingBloc.pages
            // The page below the view is laid out in idle time, so a turn finds it ready.
            // The height is 0 or less until the window is laid out, and a cache buffer cannot
            // be negative.
            cacheBuffer: Math.max(0, list.height)
            // No reuse of papers: a reused paper is placed with the height of the page it showed
            // before, so a jump could leave the wrong page at the top.
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            onContentYChanged: page.topChanged()

            // A click on the pages or around them gives the keyboard back to the page area.
            TapHandler {
                onTapped: pageArea.forceActiveFocus()
            }

            delegate: Item {
                id: slot
                required property int pageIndex
                required property string html
                required property bool isSpacer
                width: list.width
                height: slot.isSpacer ? list.height : paper.height + 24

                PaperWidget {
                    id: paper
                    visible: !slot.isSpacer
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    width: Math.min(slot.width - 48, 880)
                    height: slot.isSpacer ? 0 : implicitHeight
                    color: controllerBloc.paperColor
                    textColor: controllerBloc.textColor
                    fontSize: controllerBloc.fontSize
                    fontFamily: controllerBloc.fontFamily
                    pageIndex: slot.pageIndex
                    html: slot.isSpacer ? "" : slot.html
                }
            }

            NumberAnimation on contentY {
                id: scroll
                running: false
                duration: 100
                easing.type: Easing.Linear
            }
        }
    }

    Timer {
        id: focusCheck
        interval: 0
        onTriggered: {
            const window = page.Window.window
            if (!page.visible || !window || pageArea.activeFocus)
                return
            // A dialog keeps the focus it took.
            for (let item = window.activeFocusItem; item; item = item.parent) {
                if (item === readingMode.parent)
                    return
            }
            pageArea.forceActiveFocus()
        }
    }

    Popup {
        id: readingMode
        objectName: "readingModeDialog"
        parent: T.Overlay.overlay
        x: parent ? parent.width - width - 16 : 0
        y: 64
        modal: true
        dim: false
        focus: true
        padding: 20
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            radius: 10
            color: controllerBloc.paperColor
            border.width: 1
            border.color: Theme.paperLine
        }
        contentItem: ReadingModeChangingDialogContent {
            controller: controllerBloc
            onPageChosen: index => {
                readingMode.close()
                page.jumpTo(index)
            }
        }
        onOpened: AppNavigator.dialogOpened(readingMode)
        onClosed: {
            AppNavigator.dialogClosed(readingMode)
            pageArea.forceActiveFocus()
        }
    }

    // Offers to mark the book as read, over the reader.
    Popup {
        id: saveAsReadDialog
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        dim: true
        focus: true
        padding: 28
        width: Math.min(460, parent ? parent.width - 48 : 460)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            radius: 12
            color: Theme.panel
            border.width: Theme.night ? 1 : 0
            border.color: Theme.divider
        }
        T.Overlay.modal: Rectangle {
            color: Theme.scrim
        }
        contentItem: SaveAsReadDialogContent {
            width: saveAsReadDialog.availableWidth
            bookTitle: page.shownTitle
            bookId: page.book.bookId !== undefined ? page.book.bookId : -1
            onFinished: saveAsReadDialog.close()
        }
        onOpened: AppNavigator.dialogOpened(saveAsReadDialog)
        onClosed: {
            AppNavigator.dialogClosed(saveAsReadDialog)
            pageArea.forceActiveFocus()
        }
    }
}
