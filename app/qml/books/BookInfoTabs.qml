pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Varaqon.Core

// The book page's two tabs, changed only by their tab bar: the converted description,
// justified; and the contents: an audiobook's track names one per line, an e-book's contents
// as formatted text, sanitised. Both scroll.
Item {
    id: tabs
    property var book: ({})

    readonly property bool audiobook: book.mtype === "audiobook"
    readonly property string description: book.description || ""
    readonly property string contents: {
        const text = book.contents || ""
        return audiobook ? text.split("|").join("\n") : sanitizer.sanitized(text)
    }

    RichTextSanitizer { id: sanitizer }

    implicitHeight: 400

    TabBar {
        id: bar
        objectName: "bookInfoTabBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 44
        background: Rectangle {
            color: "transparent"
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.divider
            }
        }

        Repeater {
            model: [qsTr("btsheet.muq"), qsTr("btsheet.mun")]
            TabButton {
                id: tab
                required property string modelData
                required property int index
                objectName: "bookInfoTab" + index
                text: modelData
                width: Math.max(140, implicitContentWidth + 36)
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                contentItem: Text {
                    text: tab.text
                    textFormat: Text.PlainText
                    color: tab.checked ? Theme.green : Theme.secondaryText
                    font.pixelSize: 16
                    font.weight: tab.checked ? Font.DemiBold : Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: tab.hovered || tab.visualFocus ? Theme.hover : "transparent"
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 3
                        radius: 1.5
                        color: Theme.green
                        visible: tab.checked
                    }
                }
            }
        }
    }

    StackLayout {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: 14 }
        currentIndex: bar.currentIndex

        TextScroll {
            objectName: "bookInfoDescription"
            text: tabs.description.length > 0 ? tabs.description : qsTr("book.no_description")
            placeholder: tabs.description.length === 0
            justify: true
        }

        TextScroll {
            objectName: "bookInfoContents"
            text: tabs.contents.length > 0 ? tabs.contents : qsTr("book.no_contents")
            placeholder: tabs.contents.length === 0
            richText: !tabs.audiobook && tabs.contents.length > 0
        }
    }

    component TextScroll: ScrollView {
        id: scroll
        property string text: ""
        property bool justify: false
        property bool richText: false
        property bool placeholder: false
        clip: true
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Text {
            objectName: scroll.objectName + "Text"
            width: scroll.availableWidth - 12
            text: scroll.text
            textFormat: scroll.richText ? Text.RichText : Text.PlainText
            color: scroll.placeholder ? Theme.hint : Theme.text
            font.pixelSize: 15
            lineHeight: 1.3
            wrapMode: Text.Wrap
            horizontalAlignment: scroll.justify && !scroll.placeholder ? Text.AlignJustify : Text.AlignLeft
        }
    }
}
