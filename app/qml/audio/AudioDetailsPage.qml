import QtQuick
import Varaqon.Common
import Varaqon.Core

// The audiobook details page, a route over the whole window: the track panel at the left;
// at the right the way back and the bookmark button of the shown track above the full player.
// The page holds the keyboard focus and takes it back when it goes nowhere; Ctrl+F opens the
// track search and Escape leaves the page.
FocusScope {
    id: page
    objectName: "audioDetailsPage"
    // The audiobook to show; -1: the catalogue's selected book.
    property alias bookId: controller.bookId
    readonly property AudioDetailsController details: controller

    AudioDetailsController { id: controller }

    Component.onCompleted: {
        controller.open()
        page.forceActiveFocus()
    }
    Component.onDestruction: controller.close()

    function leave() {
        if (AppNavigator.canPop)
            AppNavigator.pop()
    }

    // Focus that lands on nothing (a click on a bare area) comes back to the page.
    onActiveFocusChanged: if (!page.activeFocus) focusCheck.restart()
    Timer {
        id: focusCheck
        interval: 0
        onTriggered: {
            const window = page.Window.window
            if (page.visible && window
                    && (!window.activeFocusItem || window.activeFocusItem === window.contentItem))
                page.forceActiveFocus()
        }
    }

    // Ctrl+F belongs to the page, not to the program's header search.
    Keys.onShortcutOverride: event => {
        event.accepted = event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)) {
            sections.focusSearch()
            event.accepted = true
        }
    }

    Keys.onEscapePressed: page.leave()

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    AudioSections {
        id: sections
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 24 }
        details: controller
        onLeaveRequested: page.leave()
    }

    Item {
        id: right
        anchors {
            left: sections.right; right: parent.right; top: parent.top; bottom: parent.bottom
            leftMargin: 24; rightMargin: 24; topMargin: 24; bottomMargin: 24
        }

        Item {
            id: topBar
            objectName: "audioTopBar"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 44

            IconButton {
                id: back
                objectName: "audioDetailsBack"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                iconName: "arrow-left.svg"
                toolTipText: qsTr("reg.back")
                onClicked: page.leave()
            }

            AudioBookmarkButton {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                details: controller
            }
        }

        AudioPlayerPage {
            anchors {
                left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom
                topMargin: 8
            }
            details: controller
            windowHeight: page.height
        }
    }
}
