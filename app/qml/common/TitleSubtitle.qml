import QtQuick
import Varaqon.Core

// A title in the large title style.
Text {
    property string title: ""
    text: title
    textFormat: Text.PlainText
    color: Theme.text
    font.pixelSize: 24
    font.weight: Font.DemiBold
    wrapMode: Text.WordWrap
}
