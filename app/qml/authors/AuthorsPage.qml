import QtQuick
import "../common"

// Authors (filled by the author screens).
PageWithTitle {
    objectName: "authorsPage"
    title: qsTr("profile.authors")
}
