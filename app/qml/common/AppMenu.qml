import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// The program's menu: themed, opened by a button; Up and Down move between its items, Enter
// and Space choose, Escape closes it and gives focus back to the button that opened it.
T.Menu {
    id: menu

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 6
    margins: 6
    overlap: 0

    delegate: AppMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window
                     ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height
                     : false
        clip: true
        spacing: 2
        currentIndex: menu.currentIndex
        keyNavigationWraps: true
    }

    background: Rectangle {
        implicitWidth: 188
        implicitHeight: 40
        radius: 10
        color: Theme.popup
        border.width: 1
        border.color: Theme.popupBorder
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 80 }
    }
}
