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
        IconButton {
            id: clear
            objectName: "sarvozAboutClear"
            width: 32
            height: 32
            iconName: "close.svg"
            iconSize: 18
            toolTipText: qsTr("sarvoz.clear_search")
            // The search field's text holder is shared with the header's field.
            onClicked: {
                SearchText.clear()
                SarvozBloc.search("")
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
                iconName: "arrow-left.svg"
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

    component SectionEntry: AppItemDelegate {
        id: entry
        property string iconName: ""
        signal activated()

        height: Math.max(52, label.implicitHeight + 24)
        selectedColor: Theme.hover

        onClicked: entry.activated()

        // A child rather than the content item, which cannot hold ids.
        Item {
            anchors.fill: parent
            Row {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 16 }
                spacing: 12
                SvgIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.iconName.length > 0
                    name: entry.iconName
                    size: 22
                    color: entry.selected ? Theme.green : Theme.icon
                }
                Text {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (entry.iconName.length > 0 ? 34 : 0)
                    text: entry.text
                    textFormat: Text.PlainText
                    color: entry.selected ? Theme.green : Theme.text
                    font.pixelSize: 16
                    font.weight: entry.selected ? Font.DemiBold : Font.Normal
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
