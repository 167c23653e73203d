import QtQuick
import QtQuick.Layouts
import Varaqon.Common
import Varaqon.Core

// The book page's content: the converted title and author with a close button, the header
// (cover and what the title's state offers), then the description and contents tabs. On a low
// window the tabs' block gives up height so that the page always fits.
ColumnLayout {
    id: content
    spacing: 18

    // The selected book of the application-wide list machine, its texts in the interface script.
    readonly property var book: BookBloc ? BookBloc.book : ({})
    // What the window leaves for the content (the dialog keeps 24 around it and its padding).
    readonly property real roomHeight: Window.height - 48 - 44
    signal finished()

    Item {
        id: titleRow
        objectName: "bookInfoTitleRow"
        Layout.fillWidth: true
        implicitHeight: titles.implicitHeight

        Column {
            id: titles
            anchors { left: parent.left; right: parent.right; leftMargin: 48; rightMargin: 48 }
            spacing: 4

            Text {
                objectName: "bookInfoTitle"
                width: parent.width
                text: content.book.title || ""
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: 22
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "bookInfoAuthor"
                width: parent.width
                text: content.book.author || ""
                textFormat: Text.PlainText
                visible: text.length > 0
                color: Theme.secondaryText
                font.pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        IconButton {
            objectName: "bookInfoClose"
            anchors { right: parent.right; top: parent.top }
            width: 36
            height: 36
            iconName: "close.svg"
            iconSize: 20
            toolTipText: qsTr("book.close")
            onClicked: content.finished()
        }
    }

    BookInfoHeader {
        id: header
        Layout.fillWidth: true
        book: content.book
    }

    BookInfoTabs {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(200, Math.min(400, content.roomHeight - titleRow.implicitHeight
            - header.implicitHeight - 2 * content.spacing))
        book: content.book
    }
}
