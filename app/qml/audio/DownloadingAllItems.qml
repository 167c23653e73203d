import QtQuick
import Varaqon.Core

// The "download all" row: every track after the first whose file was missing when the
// audiobook opened. Idle, its control shows their size and queues them all; while they
// download it turns red and cancels them. It goes away once their bytes have arrived.
Rectangle {
    id: row
    objectName: "downloadAllRow"
    required property AudioDetailsController details

    implicitHeight: 56
    radius: 8
    color: Theme.tile

    Text {
        anchors {
            left: parent.left; leftMargin: 12; right: control.left; rightMargin: 10
            verticalCenter: parent.verticalCenter
        }
        text: qsTr("player.download_all")
        color: Theme.text
        font.pixelSize: 15
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    DownloadButtonItem {
        id: control
        objectName: "downloadAllButton"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        label: row.details.downloadAllLabel
        isDownloading: row.details.downloadingAll
        fillColor: row.details.downloadingAll ? Theme.red : "transparent"
        toolTipText: row.details.downloadingAll ? qsTr("player.cancel_all") : qsTr("player.download_all")
        onTapped: row.details.toggleDownloadAll()
    }
}
