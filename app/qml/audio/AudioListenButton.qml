import QtQuick
import Varaqon.Common
import Varaqon.Core

// The book page's listen button of an owned audiobook: closes the book page and opens the
// audiobook's details page in its place.
PrimaryButton {
    id: button
    objectName: "audioListenButton"
    property real bookId: -1

    text: qsTr("btsheet.listen")
    minimumWidth: 160
    implicitHeight: 52
    onClicked: {
        BookPageRouter.close()
        opener.open(button.bookId)
    }

    AudioDetailsOpener { id: opener }
}
