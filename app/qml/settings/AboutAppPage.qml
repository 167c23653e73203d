import QtQuick
import Varaqon.Common
import Varaqon.Core

// The about dialog: the title, the program's version and the about text. It has no buttons
// and closes like every dialog, by a click outside it or by the back shortcut.
AppDialog {
    id: about
    objectName: "aboutDialog"
    dialogWidth: 600 + 2 * padding
    dialogContent: Column {
        width: 600
        spacing: 0

        Text {
            width: parent.width
            text: qsTr("about.title")
            color: Theme.text
            font.pixelSize: 34
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 8 }
        Text {
            objectName: "aboutVersion"
            width: parent.width
            text: ApplicationRoot.appVersion.length > 0 ? qsTr("about.ver") + ": " + ApplicationRoot.appVersion
                                                : qsTr("about.ver")
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: 16 }
        Text {
            width: parent.width
            textFormat: Text.RichText
            text: "<div align=\"justify\">" + qsTr("about.body").replace(/<p>/g, "<p align=\"justify\">") + "</div>"
            color: Theme.text
            font.pixelSize: 15
            lineHeight: 1.2
            wrapMode: Text.WordWrap
        }
    }
}
