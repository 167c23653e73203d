import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Varaqon.Core

// A modal dialog in the program's style. It closes by a click outside it, by Escape and by
// the back shortcut; the root navigator knows it is open, so `AppNavigator.pop()` closes it.
// The content is either `dialogContent` (a component; its finished() signal, if it has one,
// closes the dialog) or the confirmation layout of DialogContent, built from title, content and
// the two button texts.
Popup {
    id: dialog
    property string title: ""
    property string content: ""
    property string acceptText: ""
    property string cancelText: ""
    property real dialogWidth: 0
    property Component dialogContent: null
    property bool destroyOnClose: false
    signal accept()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 28
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: dialogWidth > 0 ? Math.min(dialogWidth, (parent ? parent.width : dialogWidth) - 48)
                           : implicitWidth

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

    // Built anew each time the dialog opens, so it never shows the state of a former opening.
    contentItem: Loader {
        active: dialog.visible
        sourceComponent: dialog.dialogContent !== null ? dialog.dialogContent : confirmation
        onLoaded: dialog.connectContent(item)
    }

    Component {
        id: confirmation
        DialogContent {}
    }

    // The confirmation layout shows the dialog's texts and answers for it; other content closes
    // the dialog by its finished() signal, if it has one.
    function connectContent(content: Item) {
        if (content instanceof DialogContent) {
            const answer = content as DialogContent
            answer.title = Qt.binding(() => dialog.title)
            answer.content = Qt.binding(() => dialog.content)
            answer.acceptText = Qt.binding(() => dialog.acceptText)
            answer.cancelText = Qt.binding(() => dialog.cancelText)
            answer.cancelled.connect(dialog.close)
            answer.accepted.connect(dialog.accept)
            return
        }
        const finished = content["finished"]
        if (finished !== undefined)
            finished.connect(dialog.close)
    }

    onOpened: AppNavigator.dialogOpened(dialog)
    onClosed: {
        AppNavigator.dialogClosed(dialog)
        if (destroyOnClose)
            dialog.destroy()
    }
}
