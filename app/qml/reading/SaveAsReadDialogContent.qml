import QtQuick
import Varaqon.Common
import Varaqon.Core

// Offers to mark the finished book as read. "profile.ok" asks the shop; on success the dialog
// closes with a success message, on failure the message is shown and the dialog stays open for
// another try.
DialogContent {
    id: saveAsRead
    objectName: "saveAsReadDialog"
    property string bookTitle: ""
    property real bookId: -1
    signal finished()

    title: qsTr("profile.readed")
    content: qsTr("reader.want_to_save").replace("{}", saveAsRead.bookTitle)
    acceptText: qsTr("profile.ok")
    cancelText: qsTr("profile.no")

    onCancelled: saveAsRead.finished()
    onAccepted: {
        if (saveAsRead.busy)
            return
        saveAsRead.busy = true
        BookBloc.saveAsRead(saveAsRead.bookId, () => {
            saveAsRead.busy = false
            SnackBar.showSuccess(qsTr("reader.marked_as_read"))
            saveAsRead.finished()
        }, message => {
            saveAsRead.busy = false
            SnackBar.showFailure(message)
        })
    }
}
