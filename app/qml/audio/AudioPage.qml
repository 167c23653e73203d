import QtQuick
import "../common"

// Audiobooks (filled by the audiobook screens).
PageWithTitle {
    objectName: "audioPage"
    title: qsTr("nav.audios")
}
