import QtQuick
import Varaqon.Common
import Varaqon.Core

// The head of the track panel: the track search and two choices. The left one, with a back
// arrow, names the audiobook while all tracks are listed (and then leaves the page) and says
// "back" otherwise (and returns to all tracks); the right one lists the bookmarked tracks.
Column {
    id: header
    objectName: "audioSectionHeader"
    required property AudioDetailsController details
    property alias searchText: search.text
    signal leaveRequested()

    readonly property bool listMode: header.details.sectionType === SectionType.SectionType.sections
    readonly property bool bookmarksMode: header.details.sectionType === SectionType.SectionType.bookmarks

    function focusSearch() {
        header.details.selectSection(SectionType.SectionType.search)
        search.forceFieldFocus()
    }

    function clearSearch() {
        search.text = ""
        header.details.search("")
    }

    spacing: 12

    InputField {
        id: search
        objectName: "audioSearchField"
        width: parent.width
        kind: "search"
        hint: qsTr("audio.search_hint")
        onTapped: header.details.selectSection(SectionType.SectionType.search)
        onEdited: text => {
            if (header.details.sectionType !== SectionType.SectionType.search)
                header.details.selectSection(SectionType.SectionType.search)
            header.details.search(text)
        }
        endControl: search.text.length > 0 ? clearButton : null

        Component {
            id: clearButton
            IconButton {
                objectName: "clearSearchButton"
                implicitWidth: 28
                implicitHeight: 28
                iconName: "clear.svg"
                iconSize: 20
                iconColor: Theme.hint
                toolTipText: qsTr("audio.clear_search")
            }
        }
    }

    Connections {
        target: search.endItem as IconButton
        function onClicked() { header.clearSearch() }
    }

    Row {
        width: parent.width
        spacing: 10

        ChoiceButton {
            id: back
            objectName: "audioBackChoice"
            width: (parent.width - parent.spacing) / 2
            maxLabelWidth: width - 54
            iconName: "back.svg"
            label: header.listMode ? header.details.bookTitle : qsTr("reg.back")
            selected: header.listMode
            onClicked: {
                header.clearSearch()
                if (header.listMode)
                    header.leaveRequested()
                else
                    header.details.selectSection(SectionType.SectionType.sections)
            }
        }

        ChoiceButton {
            id: bookmarks
            objectName: "audioBookmarksChoice"
            width: (parent.width - parent.spacing) / 2
            maxLabelWidth: width - 36
            label: qsTr("nav.bookmarks")
            selected: header.bookmarksMode
            onClicked: header.details.selectSection(SectionType.SectionType.bookmarks)
        }
    }
}
