import QtQuick
import Varaqon.Common
import Varaqon.Core

// One bookmark: "7. " and the plain text of its page on one line, and a green bookmark icon
// that removes it. Pressing the row jumps to the page.
AppItemDelegate {
    id: row
    objectName: "bookmarkRow"
    property real bookmarkId: 0
    property int pageNumber: 0
    property string name: ""
    property color textColor: Theme.paperText
    // The remove button is in the Tab order while the row is its list's current one.
    property bool current: false
    signal jumpRequested(int index)
    signal removeRequested(real id)

    // Naming the locale writes the title again in the script of a newly chosen language.
    readonly property string title: ReadingTextFormatter && Localization.locale.length > 0
        ? ReadingTextFormatter.bookmarkTitle(row.name) : ""

    implicitHeight: 48
    hoverColor: Theme.paperHover
    text: leading.text + row.title
    Accessible.name: row.text
    onClicked: row.jumpRequested(row.pageNumber)

    // Over the background; a child rather than the content item, which may hold no ids.

    Item {

        anchors.fill: parent
        Text {
            id: leading
            objectName: "bookmarkPage"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: (row.pageNumber + 1) + ". "
            textFormat: Text.PlainText
            color: row.textColor
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }

        Text {
            objectName: "bookmarkTitle"
            anchors {
                left: leading.right; right: remove.left; rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            text: row.title
            textFormat: Text.PlainText
            color: row.textColor
            font.pixelSize: 15
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        IconButton {
            id: remove
            objectName: "bookmarkRemove"
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            implicitWidth: 36
            implicitHeight: 36
            iconName: "bookmark_filled.svg"
            iconColor: Theme.green
            iconSize: 22
            hoverColor: Theme.paperHover
            focusPolicy: row.current ? Qt.StrongFocus : Qt.ClickFocus
            toolTipText: qsTr("reader.remove_bookmark")
            onClicked: row.removeRequested(row.bookmarkId)
        }
    }
}
