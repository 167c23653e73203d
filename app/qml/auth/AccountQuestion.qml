import QtQuick
import Varaqon.Common

// A yes/no question about the account ("profile.no" closes it, "reader.yes" runs the action).
// The question stays open while the action's request runs, its yes button busy, so that a
// failure is shown over it and the user can answer again.
AccountDialogFrame {
    id: question
    property string text: ""
    signal accepted()

    width: 440 + leftPadding + rightPadding

    DialogContent {
        id: answer
        width: 440
        title: question.title
        content: question.text
        busy: question.busy
        onCancelled: question.close()
        onAccepted: if (!question.busy) question.accepted()
    }
}
