import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// The one modal dialog frame of the program, for the shell, the reader, the payments and the
// account dialogs alike. It dims the page behind it, closes by a click outside it, by Escape
// and by the back shortcut (the root navigator knows it is open, so `AppNavigator.pop()` closes
// it), and a screen reader calls it by its title. When it opens the keyboard focus goes into it
// (`initialFocus`, else its first control) and Tab goes round its controls, never to the page
// behind.
// The content is either `dialogContent` (a component; its finished() signal, if it has one,
// closes the dialog) or the confirmation layout of DialogContent built from title, content and
// the two button texts; a dialog of its own kind (`loadsContent` false) declares its content.
T.Popup {
    id: dialog
    property string title: ""
    property string content: ""
    property string acceptText: ""
    property string cancelText: ""
    property real dialogWidth: 0
    property Component dialogContent: null
    property bool destroyOnClose: false
    // False in a dialog that declares its content as its children instead.
    property bool loadsContent: true
    // The item that takes the keyboard focus when the dialog opens; its first control if null.
    property Item initialFocus: null
    signal accept()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 28
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    width: dialogWidth > 0 ? Math.min(dialogWidth, (parent ? parent.width : dialogWidth) - 48)
                           : implicitWidth

    background: Rectangle {
        radius: 12
        color: Theme.popup
        border.width: Theme.night ? 1 : 0
        border.color: Theme.popupBorder
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    // Built anew each time the dialog opens, so it never shows the state of a former opening.
    // The dialog's node for a screen reader, which names it by its title.
    contentItem: Loader {
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title
        active: dialog.loadsContent && dialog.visible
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

    // The first control of the dialog in Tab order, or null when it has none.
    function firstControl(): Item {
        const first = dialog.contentItem.nextItemInFocusChain(true)
        for (let item = first; item !== null; item = item.parent) {
            if (item === dialog.contentItem)
                return first
        }
        return null
    }

    function focusFirstControl() {
        const target = dialog.initialFocus !== null ? dialog.initialFocus : dialog.firstControl()
        if (target !== null)
            target.forceActiveFocus(Qt.TabFocusReason)
    }

    // What had the focus when the dialog opened, and whether that focus was the keyboard's:
    // on closing the focus goes back there (the tile or button that opened it), with its ring
    // if it had one.
    property Item opener: null
    property bool openerHadRing: false

    onAboutToShow: {
        const window = dialog.parent ? dialog.parent.Window.window : null
        const focused = window ? window.activeFocusItem : null
        dialog.opener = focused
        dialog.openerHadRing = !!focused && focused["visualFocus"] === true
    }

    function giveFocusBack() {
        const opener = dialog.opener
        dialog.opener = null
        if (opener !== null && opener.visible)
            opener.forceActiveFocus(dialog.openerHadRing ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    onOpened: {
        AppNavigator.dialogOpened(dialog)
        dialog.focusFirstControl()
    }
    onClosed: {
        dialog.giveFocusBack()
        AppNavigator.dialogClosed(dialog)
        if (destroyOnClose)
            dialog.destroy()
    }
}
