pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Core

// The book's contents, one row per section in file order: "12. " and the cleaned name in the
// interface's script on at most two lines, or "untitled" for a section without a name. The
// section holding the page at the top of the view is selected; pressing a row jumps to the
// section's first page.
ListView {
    id: list
    objectName: "bookSectionList"
    property var sections: []
    property int currentPage: 0
    property string lang: "uz"
    property color textColor: "#1C1C1E"
    signal jumpRequested(int index)

    // Read by the rows' titles, so they are written again in the script of a newly chosen
    // language.
    readonly property string uiLocale: Localization.locale

    readonly property int currentRow: ReadingTextFormatter
        ? ReadingTextFormatter.currentSection(list.sections, list.currentPage) : -1

    model: list.sections
    clip: true
    spacing: 4
    rightMargin: 8
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: Rectangle {
        id: row
        objectName: "sectionRow"
        required property var modelData
        required property int index
        readonly property bool selected: row.index === list.currentRow
        readonly property bool untitled: String(row.modelData.name ?? "").trim().length === 0
        readonly property string title: row.untitled
            ? (row.modelData.pageNumber + 1) + ". " + qsTr("reader.untitled_section")
            : ReadingTextFormatter && list.uiLocale.length > 0
              ? ReadingTextFormatter.sectionTitle(row.modelData.pageNumber, row.modelData.name, list.lang)
              : ""

        function jump() { list.jumpRequested(row.modelData.pageNumber) }

        width: list.width - list.rightMargin
        height: Math.max(44, rowText.implicitHeight + 16)
        radius: 8
        color: row.selected ? Theme.green
                            : (mouse.containsMouse || row.activeFocus ? Theme.hover : "transparent")

        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: row.title
        Accessible.selected: row.selected
        Accessible.onPressAction: row.jump()
        Keys.onReturnPressed: row.jump()
        Keys.onEnterPressed: row.jump()
        Keys.onSpacePressed: row.jump()

        Text {
            id: rowText
            objectName: "sectionRowText"
            anchors {
                left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12
                verticalCenter: parent.verticalCenter
            }
            text: row.title
            textFormat: Text.PlainText
            color: row.selected ? "#FFFFFF" : list.textColor
            font.pixelSize: 15
            font.weight: row.selected ? Font.DemiBold : Font.Normal
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.jump()
        }
    }
}
