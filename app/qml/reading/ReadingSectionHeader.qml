import QtQuick
import Varaqon.Common
import Varaqon.Catalogue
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
    property color paperColor: "#FFFFFF"
    property color textColor: "#1C1C1E"
    property color inactiveIconColor: "#999999"
    property alias text: search.text

    signal searchTapped()
    signal searchEdited(string text)
    signal cleared()
    signal firstChosen()
    signal bookmarksChosen()

    readonly property bool contentsShown: header.sectionType === SectionType.SectionType.sections
    readonly property bool bookmarksShown: header.sectionType === SectionType.SectionType.bookmarks
    // The search field's fill follows the paper, which the reader gives as a colour.
    readonly property string readerBackground: Qt.colorEqual(header.paperColor, "#2A2A2A") ? "black"
        : (Qt.colorEqual(header.paperColor, "#F3ECDC") ? "yellow" : "white")
    readonly property color chipBorder: Qt.rgba(header.textColor.r, header.textColor.g,
                                                header.textColor.b, 0.15)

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
            AudioIconButton {
                objectName: "readerSearchClear"
                implicitWidth: 28
                implicitHeight: 28
                icon: "clear.svg"
                iconSize: 20
                tooltip: qsTr("search.clear")
            }
        }
    }

    Connections {
        target: search.endItem as AudioIconButton
        function onClicked() { header.clear() }
    }
    Binding {
        target: search.endItem as AudioIconButton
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
            icon: "back.svg"
            label: header.contentsShown
                   ? (TextConverter && Localization.locale.length > 0
                      ? TextConverter.translate(header.bookTitle, header.lang) : header.bookTitle)
                   : qsTr("reg.back")
            maxLabelWidth: width - 60
            textColor: header.textColor
            borderColor: first.activeFocus ? (first.selected ? "#FFFFFF" : Theme.green) : header.chipBorder
            border.width: first.activeFocus ? 2 : (first.selected ? 0 : 1)
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: first.label
            Accessible.onPressAction: header.firstChosen()
            Keys.onReturnPressed: header.firstChosen()
            Keys.onEnterPressed: header.firstChosen()
            Keys.onSpacePressed: header.firstChosen()
            onChanged: header.firstChosen()
        }

        ChoiceButton {
            id: second
            objectName: "readerBookmarksChoice"
            width: (parent.width - parent.spacing) / 2
            selected: header.bookmarksShown
            label: qsTr("nav.bookmarks")
            maxLabelWidth: width - 36
            textColor: header.textColor
            borderColor: second.activeFocus ? (second.selected ? "#FFFFFF" : Theme.green) : header.chipBorder
            border.width: second.activeFocus ? 2 : (second.selected ? 0 : 1)
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: second.label
            Accessible.checked: second.selected
            Accessible.onPressAction: header.bookmarksChosen()
            Keys.onReturnPressed: header.bookmarksChosen()
            Keys.onEnterPressed: header.bookmarksChosen()
            Keys.onSpacePressed: header.bookmarksChosen()
            onChanged: header.bookmarksChosen()
        }
    }
}
