import QtQuick
import Varaqon.Catalogue
import Varaqon.Core

// One bookmark: "7. " and the plain text of its page on one line, and a green bookmark icon
// that removes it. Pressing the row jumps to the page.
Rectangle {
    id: row
    objectName: "bookmarkRow"
    property real bookmarkId: 0
    property int pageNumber: 0
    property string name: ""
    property color textColor: "#1C1C1E"
    signal jumpRequested(int index)
    signal removeRequested(real id)

    // Naming the locale writes the title again in the script of a newly chosen language.
    readonly property string title: ReadingTextFormatter && Localization.locale.length > 0
        ? ReadingTextFormatter.bookmarkTitle(row.name) : ""

    function jump() { row.jumpRequested(row.pageNumber) }

    implicitHeight: 48
    radius: 8
    color: mouse.containsMouse || row.activeFocus ? Theme.hover : "transparent"

    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: leading.text + row.title
    Accessible.onPressAction: row.jump()
    Keys.onReturnPressed: row.jump()
    Keys.onEnterPressed: row.jump()
    Keys.onSpacePressed: row.jump()

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.jump()
    }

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

    AudioIconButton {
        id: remove
        objectName: "bookmarkRemove"
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        implicitWidth: 36
        implicitHeight: 36
        icon: "bookmark_filled.svg"
        iconColor: Theme.green
        iconSize: 22
        tooltip: qsTr("reader.remove_bookmark")
        onClicked: row.removeRequested(row.bookmarkId)
    }
}
