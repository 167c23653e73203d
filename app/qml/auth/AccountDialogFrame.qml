import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Varaqon.Core

// The frame of every account dialog: modal, in the program's dialog style, closed by a click
// outside it, by Escape and by the back shortcut. Made by AccountDialogs for one opening; it
// goes away once closed and no request of its own is still running (`busy`), so the answer of
// a request always finds the dialog that started it. A dialog asks for the next one by its
// signals, which AccountDialogs answers.
Popup {
    id: frame
    // True while a request this dialog started runs.
    property bool busy: false
    // The item that takes the keyboard focus when the dialog opens.
    property Item initialFocus: null

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 28
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 12
        color: Theme.panel
        border.width: Theme.night ? 1 : 0
        border.color: Theme.divider
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.night ? 0.55 : 0.35)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    property bool finished: false

    function dispose() {
        if (frame.finished && !frame.busy)
            frame.destroy()
    }

    onOpened: {
        AppNavigator.dialogOpened(frame)
        if (frame.initialFocus)
            frame.initialFocus.forceActiveFocus()
    }
    onClosed: {
        AppNavigator.dialogClosed(frame)
        frame.finished = true
        frame.dispose()
    }
    onBusyChanged: frame.dispose()
}
