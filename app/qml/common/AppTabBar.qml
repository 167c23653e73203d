import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// A row of tabs over a thin divider. Each tab is a Tab stop; Left and Right choose the tab
// before or after the focused one and move the focus with the choice.
T.TabBar {
    id: bar

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    spacing: 4

    Keys.onLeftPressed: bar.step(-1)
    Keys.onRightPressed: bar.step(1)

    function step(by: int) {
        const next = bar.currentIndex + by
        if (next < 0 || next >= bar.count)
            return
        bar.currentIndex = next
        const tab = bar.itemAt(next) as T.TabButton
        if (tab !== null)
            tab.forceActiveFocus(Qt.TabFocusReason)
    }

    contentItem: ListView {
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        highlightMoveDuration: 0
        keyNavigationEnabled: false
    }

    background: Item {
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }
}
