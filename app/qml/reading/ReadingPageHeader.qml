import QtQuick
import Varaqon.Common
import Varaqon.Core

// The bar over the pages, in the paper colour: the way back and the book's title at the left;
// the previous and next page, the reading mode, full screen and the bookmark of the top page at
// the right. Their tooltips open below them: above would leave the window.
Rectangle {
    id: header
    property string title: ""
    property color textColor: Theme.paperText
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

    IconButton {

        implicitWidth: 40

        implicitHeight: 40

        hoverColor: Theme.paperHover


        toolTipBelow: true
        id: backButton
        objectName: "readerBackButton"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        iconName: "arrow-left.svg"
        iconColor: header.textColor
        toolTipText: qsTr("reader.close")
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

        IconButton {

            implicitWidth: 40

            implicitHeight: 40

            hoverColor: Theme.paperHover


            toolTipBelow: true
            objectName: "readerPreviousPageButton"
            iconName: "chevron-up.svg"
            iconColor: header.textColor
            toolTipText: qsTr("reader.previous_page")
            enabled: header.canGoBack
            onClicked: header.previousPageRequested()
        }
        IconButton {
            implicitWidth: 40
            implicitHeight: 40
            hoverColor: Theme.paperHover
            toolTipBelow: true
            objectName: "readerNextPageButton"
            iconName: "chevron-down.svg"
            iconColor: header.textColor
            toolTipText: qsTr("reader.next_page")
            enabled: header.canGoForward
            onClicked: header.nextPageRequested()
        }
        Item { width: 12; height: 1 }
        IconButton {
            implicitWidth: 40
            implicitHeight: 40
            hoverColor: Theme.paperHover
            toolTipBelow: true
            id: modeButton
            objectName: "readerModeButton"
            iconName: "letters.svg"
            iconColor: header.textColor
            toolTipText: qsTr("reader.reading_mode")
            onClicked: header.readingModeRequested()
        }
        IconButton {
            implicitWidth: 40
            implicitHeight: 40
            hoverColor: Theme.paperHover
            toolTipBelow: true
            objectName: "readerFullScreenButton"
            iconName: header.fullScreen ? "fullscreen-exit.svg" : "fullscreen.svg"
            iconColor: header.textColor
            toolTipText: header.fullScreen ? qsTr("reader.exit_full_screen") : qsTr("reader.full_screen")
            checked: header.fullScreen
            onClicked: header.fullScreenToggled()
        }
        IconButton {
            implicitWidth: 40
            implicitHeight: 40
            hoverColor: Theme.paperHover
            toolTipBelow: true
            objectName: "readerBookmarkButton"
            iconName: header.bookmarked ? "bookmark-filled.svg" : "bookmark.svg"
            iconColor: header.bookmarked ? Theme.green : header.textColor
            toolTipText: header.bookmarked ? qsTr("reader.remove_bookmark") : qsTr("reader.add_bookmark")
            checked: header.bookmarked
            onClicked: header.bookmarkToggled()
        }
    }
}
