pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Catalogue
import Varaqon.Common
import Varaqon.Core

// The book's contents, one row per section in file order: "12. " and the cleaned name in the
// interface's script on at most two lines, or "untitled" for a section without a name. The
// section holding the page at the top of the view is selected; pressing a row jumps to the
// section's first page. The list is one Tab stop: Up and Down move between the rows, Enter
// opens one.
RowListView {
    id: list
    objectName: "bookSectionList"
    property var sections: []
    property int currentPage: 0
    property string lang: "uz"
    property color textColor: Theme.paperText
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

    delegate: AppItemDelegate {
        id: row
        objectName: "sectionRow"
        required property var modelData
        required property int index
        readonly property bool untitled: String(row.modelData.name ?? "").trim().length === 0
        readonly property string title: row.untitled
            ? (row.modelData.pageNumber + 1) + ". " + qsTr("reader.untitled_section")
            : ReadingTextFormatter && list.uiLocale.length > 0
              ? ReadingTextFormatter.sectionTitle(row.modelData.pageNumber, row.modelData.name, list.lang)
              : ""

        width: list.width - list.rightMargin
        height: Math.max(44, rowText.implicitHeight)
        selected: row.index === list.currentRow
        hoverColor: Theme.paperHover
        focusPolicy: Qt.ClickFocus
        text: row.title
        Accessible.name: row.text
        onClicked: list.jumpRequested(row.modelData.pageNumber)
        onActiveFocusChanged: if (row.activeFocus) list.currentIndex = row.index

        // A child rather than the content item, which may hold no ids.
        Text {
            id: rowText
            objectName: "sectionRowText"
            anchors.fill: parent
            leftPadding: 12
            rightPadding: 12
            topPadding: 8
            bottomPadding: 8
            text: row.title
            textFormat: Text.PlainText
            color: row.selected ? Theme.onGreen : list.textColor
            font.pixelSize: 15
            font.weight: row.selected ? Font.DemiBold : Font.Normal
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
