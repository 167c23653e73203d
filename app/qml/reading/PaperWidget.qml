import QtQuick
import Varaqon.Core

// One page of the book on its paper: the page's HTML (sanitised by ReadingTexts::paperHtml,
// so that it names no file or address to fetch) at the reader's font size in the background's
// text colour, and the page number under it.
Rectangle {
    id: paper
    property int pageIndex: 0
    property string html: ""
    property real fontSize: 20
    property string fontFamily: "Inter"
    property color textColor: Theme.paperText

    implicitHeight: column.implicitHeight + 2 * column.y
    radius: 4

    Column {
        id: column
        x: 40
        y: 32
        width: paper.width - 2 * x
        spacing: 16

        Text {
            objectName: "paperText"
            width: parent.width
            text: paper.html
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: paper.textColor
            font.family: paper.fontFamily
            font.pixelSize: paper.fontSize
            lineHeight: 1.2
        }

        Text {
            objectName: "paperNumber"
            width: parent.width
            text: String(paper.pageIndex + 1)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: paper.textColor
            font.family: paper.fontFamily
            font.pixelSize: Math.max(12, paper.fontSize * 0.7)
        }
    }
}
