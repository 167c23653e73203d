import QtQuick
import Varaqon.Common
import Varaqon.Core

// The search-and-choice header of the reader's and the audio pages' side panels: a search
// field (with a clear icon while it holds text) and under it two choices side by side: back
// (showing the selected book's converted title when asked) and bookmarks. The field and the
// choices take the colours of the reader's paper when one is given.
Column {
    id: header
    property alias text: input.text
    property alias field: input
    property bool showBookTitle: false
    property bool bookmarksSelected: false
    // "", "white", "yellow" or "black"
    property string readingBackground: ""
    signal searchTapped()
    signal searchEdited(string text)
    signal cleared()
    signal backChosen()
    signal bookmarksChosen()

    // The selected book of the application-wide list machine.
    readonly property var selectedBook: BookBloc ? BookBloc.book : ({})

    function clear() {
        input.text = ""
        header.cleared()
    }

    spacing: 14

    InputField {
        id: input
        objectName: "bookSectionSearch"
        width: parent.width
        kind: "search"
        readerBackground: header.readingBackground
        onTapped: header.searchTapped()
        onEdited: (text) => header.searchEdited(text)

        // The clear icon sits over the field's end, which keeps the text clear of it.
        Binding {
            target: input.field
            property: "rightPadding"
            value: clearButton.visible ? clearButton.width + 8 : 0
        }

        IconButton {
            id: clearButton
            objectName: "bookSectionClear"
            visible: input.text.length > 0
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 28
            height: 28
            iconName: "clear.svg"
            iconSize: 20
            iconColor: Theme.green
            toolTipText: qsTr("audio.clear_search")
            onClicked: header.clear()
        }
    }

    Row {
        width: parent.width
        spacing: 10

        ChoiceButton {
            objectName: "bookSectionBack"
            width: (parent.width - parent.spacing) / 2
            iconName: "back.svg"
            label: header.showBookTitle ? (header.selectedBook.title || "") : qsTr("reg.back")
            maxLabelWidth: width - 60
            onClicked: header.backChosen()
        }

        ChoiceButton {
            objectName: "bookSectionBookmarks"
            width: (parent.width - parent.spacing) / 2
            selected: header.bookmarksSelected
            label: qsTr("nav.bookmarks")
            maxLabelWidth: width - 36
            onClicked: header.bookmarksChosen()
        }
    }
}
