pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Catalogue
import Varaqon.Common
import Varaqon.Core

// The pages that match the in-book search, in page order: "9." and a short stretch of the
// page's text around the first match with the search text in bold. A snippet is made only
// when its row is built, as a search may match every page. The row of the page at the top of
// the view is selected. Without a search text it asks for one; without matches it says so.
Item {
    id: root
    // Page indexes.
    property var searchResult: []
    property string query: ""
    property int currentPage: 0
    property string lang: "uz"
    property var pageText: index => ""
    property color textColor: Theme.paperText
    property color inactiveIconColor: Theme.paperInactiveIcon
    signal jumpRequested(int index)

    function textOf(index: int): string {
        const read = root.pageText
        return read(index)
    }

    // Read by the snippets and the highlight, so they are written again in the script of a
    // newly chosen language.
    readonly property string uiLocale: Localization.locale
    // The search text in the interface's script, as the snippets are shown.
    readonly property string highlight: TextConverter && root.uiLocale.length > 0
        ? TextConverter.toCurrentLocale(root.query) : root.query
    readonly property bool hasResults: root.query.length > 0 && root.searchResult.length > 0

    Text {
        objectName: "searchMessage"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 24 }
        visible: !root.hasResults
        text: root.query.length === 0 ? qsTr("search.type_some_text")
                                      : qsTr("search.not_found_args").replace("{}", root.query)
        textFormat: Text.PlainText
        color: root.textColor
        opacity: 0.7
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    RowListView {
        id: list
        objectName: "searchResultList"
        anchors.fill: parent
        visible: root.hasResults
        model: root.hasResults ? root.searchResult : []
        clip: true
        rightMargin: 8
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: AppItemDelegate {
            id: row
            objectName: "searchResultRow"
            required property var modelData
            required property int index
            readonly property int pageIndex: row.modelData
            readonly property string snippet: ReadingTextFormatter && root.uiLocale.length > 0
                ? ReadingTextFormatter.searchSnippet(root.textOf(row.pageIndex), root.query, root.lang)
                : ""

            width: list.width - list.rightMargin
            height: Math.max(48, snippetText.implicitHeight + 20)
            selected: row.pageIndex === root.currentPage
            hoverColor: Theme.paperHover
            focusPolicy: Qt.ClickFocus
            text: leading.text + " " + row.snippet
            Accessible.name: row.text
            onClicked: root.jumpRequested(row.pageIndex)
            onActiveFocusChanged: if (row.activeFocus) list.currentIndex = row.index

            // Over the background; a child rather than the content item, which may hold no ids.

            Item {

                anchors.fill: parent
                Text {
                    id: leading
                    objectName: "searchResultPage"
                    anchors { left: parent.left; leftMargin: 12; baseline: snippetText.baseline }
                    text: (row.pageIndex + 1) + "."
                    textFormat: Text.PlainText
                    color: row.selected ? Theme.onGreen : root.textColor
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }

                HighlightedMatchesText {
                    id: snippetText
                    objectName: "searchResultSnippet"
                    anchors {
                        left: leading.right; leftMargin: 8; right: parent.right; rightMargin: 12
                        verticalCenter: parent.verticalCenter
                    }
                    query: root.highlight
                    sourceText: row.snippet
                    highlightColor: row.selected ? Theme.onGreen : Theme.green
                    color: row.selected ? Theme.onGreen : root.textColor
                    font.pixelSize: 15
                    maximumLineCount: 2
                }

                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 12; rightMargin: 12 }
                    height: 1
                    visible: !row.selected && row.index < list.count - 1
                    color: root.inactiveIconColor
                    opacity: 0.3
                }
            }
        }
    }
}
