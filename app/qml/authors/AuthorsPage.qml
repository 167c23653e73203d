import QtQuick
import Varaqon.Common

// Authors (filled by the author screens).
PageWithTitle {
    objectName: "authorsPage"
    title: qsTr("profile.authors")
}
