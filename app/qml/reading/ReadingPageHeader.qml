import QtQuick
import Varaqon.Core

// The bar over the pages, in the paper colour: the way back and the book's title at the left;
// the previous and next page, the reading mode, full screen and the bookmark of the top page at
// the right.
Rectangle {
    id: header
    property string title: ""
    property color textColor: "#1C1C1E"
    property bool fullScreen: false
    property bool bookmarked: false
    property bool canGoBack: true
    property bool canGoForward: true
    signal backRequested()
    signal previousPageRequested()
    signal nextPageRequested()
    signal readingModeRequested()
    signal fullScreenToggled()
    signal bookmarkToggled()
    // The reading-mode button, for placing its dialog under it.
    readonly property Item readingModeButton: modeButton

    implicitHeight: 56

    ReaderIconButton {
        id: backButton
        objectName: "readerBackButton"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        icon: "arrow-left.svg"
        iconColor: header.textColor
        tooltip: qsTr("reader.close")
        onClicked: header.backRequested()
    }

    Text {
        objectName: "readerTitle"
        anchors {
            left: backButton.right; leftMargin: 8; right: buttons.left; rightMargin: 16
            verticalCenter: parent.verticalCenter
        }
        text: header.title
        textFormat: Text.PlainText
        color: header.textColor
        font.pixelSize: 17
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4

        ReaderIconButton {
            objectName: "readerPreviousPageButton"
            icon: "chevron-up.svg"
            iconColor: header.textColor
            tooltip: qsTr("reader.previous_page")
            enabled: header.canGoBack
            onClicked: header.previousPageRequested()
        }
        ReaderIconButton {
            objectName: "readerNextPageButton"
            icon: "chevron-down.svg"
            iconColor: header.textColor
            tooltip: qsTr("reader.next_page")
            enabled: header.canGoForward
            onClicked: header.nextPageRequested()
        }
        Item { width: 12; height: 1 }
        ReaderIconButton {
            id: modeButton
            objectName: "readerModeButton"
            icon: "letters.svg"
            iconColor: header.textColor
            tooltip: qsTr("reader.reading_mode")
            onClicked: header.readingModeRequested()
        }
        ReaderIconButton {
            objectName: "readerFullScreenButton"
            icon: header.fullScreen ? "fullscreen-exit.svg" : "fullscreen.svg"
            iconColor: header.textColor
            tooltip: header.fullScreen ? qsTr("reader.exit_full_screen") : qsTr("reader.full_screen")
            checked: header.fullScreen
            onClicked: header.fullScreenToggled()
        }
        ReaderIconButton {
            objectName: "readerBookmarkButton"
            icon: header.bookmarked ? "bookmark-filled.svg" : "bookmark.svg"
            iconColor: header.bookmarked ? Theme.green : header.textColor
            tooltip: header.bookmarked ? qsTr("reader.remove_bookmark") : qsTr("reader.add_bookmark")
            checked: header.bookmarked
            onClicked: header.bookmarkToggled()
        }
    }
}
