import QtQuick
import Varaqon.Common

// The life of an account dialog, in the program's one dialog frame: made by AccountDialogs for
// one opening, it goes away once closed and no request of its own is still running (`busy`),
// so the answer of a request always finds the dialog that started it. A dialog asks for the
// next one by its signals, which AccountDialogs answers. Its content is what it declares.
AppDialog {
    id: frame
    // True while a request this dialog started runs.
    property bool busy: false
    property bool finished: false

    loadsContent: false

    function dispose() {
        if (frame.finished && !frame.busy)
            frame.destroy()
    }

    onClosed: {
        frame.finished = true
        frame.dispose()
    }
    onBusyChanged: frame.dispose()
}
