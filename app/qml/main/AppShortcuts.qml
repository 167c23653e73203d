pragma ComponentBehavior: Bound
import QtQuick
import QtQml
import Varaqon.Core

// The program-wide shortcuts; each fires again while its keys are held down.
//   Alt+Left    back: close the top route or dialog, else the featured-author section's
//               previous page
//   Alt+1..8    select page 0..7
//   Ctrl+Q      minimise the window (also while a dialog is open)
//   Ctrl+F      move the focus to the header's search field
Item {
    Shortcut {
        sequence: "Alt+Left"
        context: Qt.ApplicationShortcut
        autoRepeat: true
        onActivated: ApplicationRoot.back()
    }

    Instantiator {
        model: 8
        delegate: Shortcut {
            required property int index
            sequence: "Alt+" + (index + 1)
            context: Qt.ApplicationShortcut
            autoRepeat: true
            onActivated: NavigationBloc.select(index)
        }
    }

    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        autoRepeat: true
        onActivated: WindowControls.minimize()
    }

    Shortcut {
        sequence: "Ctrl+F"
        context: Qt.ApplicationShortcut
        autoRepeat: true
        onActivated: SearchFocus.requestFocus()
    }
}
