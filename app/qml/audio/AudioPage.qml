import QtQuick
import Varaqon.Common

// Audiobooks (filled by the audiobook screens).
PageWithTitle {
    objectName: "audioPage"
    title: qsTr("nav.audios")
}
