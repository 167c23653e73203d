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

    Rectangle {
        id: deleteButton
        objectName: "audioDeleteButton"
        visible: root.hasTracks
        width: Math.max(160, deleteText.implicitWidth + 40)
        height: 52
        radius: 8
        color: deleteMouse.containsMouse || activeFocus ? Theme.hover : "transparent"
        border.width: 1.5
        border.color: Theme.green
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: deleteText.text
        Accessible.onPressAction: root.confirmDelete()
        Keys.onReturnPressed: root.confirmDelete()
        Keys.onSpacePressed: root.confirmDelete()

        Text {
            id: deleteText
            anchors.centerIn: parent
            text: qsTr("book.delete")
            color: Theme.green
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        MouseArea {
            id: deleteMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.confirmDelete()
        }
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
