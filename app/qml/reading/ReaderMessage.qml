import QtQuick
import Varaqon.Common
import Varaqon.Core

// A message shown in place of the pages: an icon, a title, a sentence and the way back. Its
// sentence and button are named after it ("<objectName>Reason", "<objectName>Back").
Column {
    id: message
    property string iconName: "alert-circle.svg"
    property color iconColor: Theme.red
    property string title: ""
    property string detail: ""
    property color textColor: Theme.text
    signal backRequested()

    spacing: 16

    SvgIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: message.iconName
        size: 48
        color: message.iconColor
    }
    Text {
        width: message.width
        text: message.title
        textFormat: Text.PlainText
        color: message.textColor
        font.pixelSize: 20
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Text {
        objectName: message.objectName + "Reason"
        width: message.width
        visible: message.detail.length > 0
        text: message.detail
        textFormat: Text.PlainText
        color: message.textColor
        opacity: 0.75
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    PrimaryButton {
        objectName: message.objectName + "Back"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 48
        text: qsTr("reader.close")
        onClicked: message.backRequested()
    }
}
