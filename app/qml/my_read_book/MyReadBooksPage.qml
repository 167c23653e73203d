import QtQuick
import Varaqon.Common

// Books the user has read (filled by the library screens).
PageWithTitle {
    objectName: "myReadBooksPage"
    title: qsTr("profile.readed")
}
