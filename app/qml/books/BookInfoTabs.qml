pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Varaqon.Common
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

    AppTabBar {
        id: bar
        objectName: "bookInfoTabBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }

        Repeater {
            model: [qsTr("btsheet.muq"), qsTr("btsheet.mun")]
            AppTabButton {
                required property string modelData
                required property int index
                objectName: "bookInfoTab" + index
                text: modelData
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
