import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Catalogue
import Varaqon.Common
import Varaqon.Core

// The application root: the window's own title bar on top, the root navigator below it (the
// home screen, with full-window routes pushed over it), the message box above everything, and
// the program-wide shortcuts.
Rectangle {
    id: root
    objectName: "appRoot"

    color: Theme.background
    focus: true

    TitleBar {
        id: titleBar
        objectName: "titleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    StackView {
        id: navigator
        objectName: "rootNavigator"
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        initialItem: home

        function pushPageWith(page, properties) { navigator.push(page, properties) }
        function replacePage(page) { navigator.replace(page) }
        function popPage() { navigator.pop() }
        function openAlertDialog(onAccept, properties) {
            const dialog = alertDialog.createObject(root, properties) as AppDialog
            if (typeof onAccept === "function")
                dialog.accept.connect(onAccept)
            dialog.open()
            return dialog
        }

        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 1; duration: 150 } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 1; to: 1; duration: 150 } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }
        replaceEnter: pushEnter
        replaceExit: pushExit

        Component.onCompleted: AppNavigator.attach(navigator)
    }

    Component {
        id: home
        HomePage {}
    }

    Component {
        id: alertDialog
        AppDialog { destroyOnClose: true }
    }

    AppSnackBar {}

    AppShortcuts {}

    AudioShortcuts {}
}
