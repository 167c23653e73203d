import QtQuick
import Varaqon.Common
import Varaqon.Core

// The update button at the bottom of the navigation panel. Its machine checks the web site's
// version file once, when the panel is built; while no newer version is known it takes no
// room. Pressing it opens the web site's download page in the browser: the program never
// downloads or installs anything itself.
Item {
    id: slot
    objectName: "updateButton"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: updater.hasUpdate ? button.implicitHeight : 0
    visible: updater.hasUpdate

    UpdaterBloc {
        id: updater
        objectName: "updaterBloc"
        Component.onCompleted: start()
    }

    PrimaryButton {
        id: button
        objectName: "updateButtonAction"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }
        implicitHeight: 48
        text: qsTr("nav.update").replace("{}", updater.latestVersion)
        onClicked: updater.openDownloadPage()
        Accessible.name: button.text
    }
}
