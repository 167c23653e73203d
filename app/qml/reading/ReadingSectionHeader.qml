import QtQuick
import Varaqon.Common
import Varaqon.Core

// The head of the reader's side panel on the paper: the in-book search field (with a clear
// button while it holds text) and under it two choices side by side. The first names the book
// while the contents are listed and says "back" otherwise; the second lists the bookmarks.
// It only reports what the user did; the panel decides what follows.
Column {
    id: header
    objectName: "readingSectionHeader"
    property int sectionType: SectionType.SectionType.sections
    property string bookTitle: ""
    // The book's language: an Uzbek title is shown in the interface's script.
    property string lang: "uz"
    property color paperColor: Theme.paperWhite
    property color textColor: Theme.paperText
    property color inactiveIconColor: Theme.paperInactiveIcon
    property alias text: search.text

    signal searchTapped()
    signal searchEdited(string text)
    signal cleared()
    signal firstChosen()
    signal bookmarksChosen()

    readonly property bool contentsShown: header.sectionType === SectionType.SectionType.sections
    readonly property bool bookmarksShown: header.sectionType === SectionType.SectionType.bookmarks
    // The search field's fill follows the paper, which the reader gives as a colour.
    readonly property string readerBackground: Qt.colorEqual(header.paperColor, Theme.paperBlack) ? "black"
        : (Qt.colorEqual(header.paperColor, Theme.paperSepia) ? "yellow" : "white")
    readonly property color chipBorder: Theme.paperLine

    function focusSearch() { search.forceFieldFocus() }

    function clear() {
        search.text = ""
        header.cleared()
    }

    spacing: 14

    InputField {
        id: search
        objectName: "readerSearchField"
        width: parent.width
        kind: "search"
        accessibleName: qsTr("reader.search_in_book")
        readerBackground: header.readerBackground
        onTapped: header.searchTapped()
        onEdited: text => header.searchEdited(text)
        endControl: search.text.length > 0 ? clearButton : null

        Component {
            id: clearButton
            IconButton {
                objectName: "readerSearchClear"
                implicitWidth: 28
                implicitHeight: 28
                iconName: "clear.svg"
                iconSize: 20
                hoverColor: Theme.paperHover
                toolTipText: qsTr("search.clear")
            }
        }
    }

    Connections {
        target: search.endItem as IconButton
        function onClicked() { header.clear() }
    }
    Binding {
        target: search.endItem as IconButton
        when: search.endItem !== null
        property: "iconColor"
        value: header.inactiveIconColor
    }

    Row {
        width: parent.width
        spacing: 10

        ChoiceButton {
            id: first
            objectName: "readerFirstChoice"
            width: (parent.width - parent.spacing) / 2
            selected: header.contentsShown
            iconName: "back.svg"
            label: header.contentsShown
                   ? (TextConverter && Localization.locale.length > 0
                      ? TextConverter.translate(header.bookTitle, header.lang) : header.bookTitle)
                   : qsTr("reg.back")
            maxLabelWidth: width - 60
            textColor: header.textColor
            borderColor: header.chipBorder
            hoverColor: Theme.paperHover
            onClicked: header.firstChosen()
        }

        ChoiceButton {
            id: second
            objectName: "readerBookmarksChoice"
            width: (parent.width - parent.spacing) / 2
            selected: header.bookmarksShown
            label: qsTr("nav.bookmarks")
            maxLabelWidth: width - 36
            textColor: header.textColor
            borderColor: header.chipBorder
            hoverColor: Theme.paperHover
            onClicked: header.bookmarksChosen()
        }
    }
}
