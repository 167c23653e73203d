import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The about page's side panel: the search over the texts (sharing the header field's text),
// the way back home and one entry per section in the interface's language.
Rectangle {
    id: panel
    objectName: "sarvozAboutSections"
    radius: 6
    color: Theme.canvas

    function focusSearch() { search.forceFieldFocus() }

    function backToHome() {
        SearchText.clear()
        SarvozBloc.search("")
        AppNavigator.pop()
    }

    InputField {
        id: search
        objectName: "sarvozAboutSearch"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        kind: "search"
        text: SearchText.text
        onEdited: (text) => {
            SearchText.text = text
            SarvozBloc.search(text)
        }
        endControl: SarvozBloc.query.length > 0 ? clearButton : null
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("search.title")
    }

    Component {
        id: clearButton
        Item {
            id: clear
            objectName: "sarvozAboutClear"
            width: 32
            height: 32
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("sarvoz.clear_search")
            Accessible.onPressAction: clear.clearSearch()
            Keys.onReturnPressed: clear.clearSearch()
            Keys.onSpacePressed: clear.clearSearch()

            // The search field's text holder is shared with the header's field.
            function clearSearch() {
                SearchText.clear()
                SarvozBloc.search("")
            }
            SvgIcon {
                anchors.centerIn: parent
                name: "close.svg"
                size: 18
                color: clear.activeFocus ? Theme.green : Theme.icon
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: clear.clearSearch()
            }
        }
    }

    Flickable {
        id: scroller
        anchors {
            left: parent.left; right: parent.right; top: search.bottom; bottom: parent.bottom
            margins: 16
        }
        contentHeight: entries.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: entries
            width: scroller.width
            spacing: 8

            SectionEntry {
                objectName: "sarvozBackToHome"
                width: entries.width
                text: qsTr("sarvoz.backToHome")
                icon: "arrow-left.svg"
                selected: true
                onActivated: panel.backToHome()
            }

            Repeater {
                model: SarvozBloc.sectionTitles
                SectionEntry {
                    required property string modelData
                    required property int index
                    objectName: "sarvozSection" + index
                    width: parent ? parent.width : 0
                    // A section without a title is named by its place.
                    text: modelData.length > 0 ? modelData
                                               : qsTr("sarvoz.section_number").replace("{}", index + 1)
                    selected: SarvozBloc.index === index
                    onActivated: SarvozBloc.selectAbout(index)
                }
            }
        }
    }

    component SectionEntry: Rectangle {
        id: entry
        property string text: ""
        property string icon: ""
        property bool selected: false
        signal activated()

        height: Math.max(52, label.implicitHeight + 24)
        radius: 8
        color: selected || entryMouse.containsMouse || activeFocus ? Theme.hover : "transparent"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: entry.text
        Accessible.onPressAction: entry.activated()
        Keys.onReturnPressed: entry.activated()
        Keys.onEnterPressed: entry.activated()
        Keys.onSpacePressed: entry.activated()

        Row {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 16 }
            spacing: 12
            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.icon.length > 0
                name: entry.icon
                size: 22
                color: entry.selected ? Theme.green : Theme.icon
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (entry.icon.length > 0 ? 34 : 0)
                text: entry.text
                textFormat: Text.PlainText
                color: entry.selected ? Theme.green : Theme.text
                font.pixelSize: 16
                font.weight: entry.selected ? Font.DemiBold : Font.Normal
                wrapMode: Text.WordWrap
            }
        }
        MouseArea {
            id: entryMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: entry.activated()
        }
    }
}
