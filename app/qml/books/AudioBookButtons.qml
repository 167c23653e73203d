import QtQuick
import Varaqon.Core

// An owned audiobook's buttons: the listen button, which opens the audiobook's details page,
// and, while any of its tracks is stored on this computer, an outlined delete button that
// asks first and then removes the downloaded tracks.
Row {
    id: root
    property var bookId: -1
    property bool hasTracks: AudioStore.hasAudio(bookId)

    spacing: 12

    AudioListenButton {
        bookId: root.bookId
    }

    OutlinedButton {
        objectName: "audioDeleteButton"
        visible: root.hasTracks
        text: qsTr("book.delete")
        onClicked: root.confirmDelete()
    }

    function confirmDelete() {
        AppNavigator.showAlertDialog(function() {
            const deleted = AudioStore.deleteDownloadedAudiobook(root.bookId)
            AppNavigator.pop()
            if (deleted)
                root.hasTracks = false
        }, qsTr("book.delete"), { content: qsTr("audio.delete_all_warning"), width: 440 })
    }
}
