import QtQuick
import QtQuick.Controls.Basic as Basic
import Varaqon.Core

// The program's text field in three kinds:
//  "plain"  - a label line (empty unless given), a gap of 6 and the field;
//  "search" - 40 high with the search icon, the hint "search.title" and an optional end control;
//             with a reader background its colours follow the reader's paper;
//  "auth"   - the sign-in forms' field: grey hint and outline on white, red outline and red
//             error text under it when an error is given.
Item {
    id: root
    property string kind: "plain"
    property alias text: field.text
    property alias field: field
    property string label: ""
    property string hint: kind === "search" ? qsTr("search.title") : ""
    property bool readOnly: false
    property bool hideText: false
    property bool autofocus: false
    property var validator: null
    property int maximumLength: 32767
    property string errorText: ""
    property color textColor: Theme.text
    // "", "white", "yellow" or "black": the reader's paper behind a search field.
    property string readerBackground: ""
    property Component endControl: null
    // The end control once it is built, else null.
    readonly property Item endItem: endArea.item as Item
    property int keyboardAction: Qt.EnterKeyNext
    // What a screen reader calls the field; its hint unless given.
    property string accessibleName: hint

    signal edited(string text)
    signal tapped()
    signal editingComplete()
    signal submitted()

    readonly property bool hasError: kind === "auth" && errorText.length > 0
    readonly property color fillColor: {
        if (kind === "auth")
            return "#FFFFFF"
        if (kind === "search" && readerBackground === "white")
            return "#FFFFFF"
        if (kind === "search" && readerBackground === "yellow")
            return "#F3ECDC"
        if (kind === "search" && readerBackground === "black")
            return "#2A2A2A"
        return Theme.panel
    }
    readonly property color contentColor: {
        if (kind === "auth")
            return "#1C1C1E"
        if (kind === "search" && readerBackground.length > 0)
            return readerBackground === "black" ? "#FFFFFF" : "#1C1C1E"
        return textColor
    }
    readonly property color hintColor: kind === "auth" ? "#8C8C8C"
        : (readerBackground.length > 0 ? contentColor : Qt.rgba(contentColor.r, contentColor.g, contentColor.b, 0.5))

    function forceFieldFocus() { field.forceActiveFocus() }

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 0

        Text {
            visible: root.kind === "plain"
            width: parent.width
            text: root.label
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 14
            height: root.kind === "plain" ? Math.max(implicitHeight, 17) : 0
        }
        Item { width: 1; height: root.kind === "plain" ? 6 : 0 }

        Rectangle {
            id: frame
            width: parent.width
            height: root.kind === "search" ? 40 : 48
            radius: 6
            color: root.fillColor
            border.width: root.kind === "auth" ? 1 : (field.activeFocus ? 1.5 : 0)
            border.color: root.hasError ? "#FF3A44"
                : (root.kind === "auth" ? (field.activeFocus ? Theme.green : "#8C8C8C") : Theme.green)

            SvgIcon {
                id: searchIcon
                visible: root.kind === "search"
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                name: "search.svg"
                size: 24
                color: root.hintColor
            }

            Basic.TextField {
                id: field
                objectName: "inputFieldText"
                anchors {
                    left: root.kind === "search" ? searchIcon.right : parent.left
                    leftMargin: root.kind === "search" ? 4 : 8
                    right: endArea.left
                    rightMargin: 4
                    verticalCenter: parent.verticalCenter
                }
                height: parent.height
                readOnly: root.readOnly
                echoMode: root.hideText ? TextInput.Password : TextInput.Normal
                validator: root.validator
                maximumLength: root.maximumLength
                focus: root.autofocus
                placeholderText: root.hint
                placeholderTextColor: root.hintColor
                color: root.contentColor
                selectionColor: Qt.rgba(0, 0.65, 0.32, 0.35)
                selectedTextColor: root.contentColor
                font.pixelSize: 15
                font.weight: root.kind === "search" ? Font.Medium : Font.Normal
                verticalAlignment: TextInput.AlignVCenter
                background: Item {}
                EnterKey.type: root.keyboardAction
                Accessible.role: Accessible.EditableText
                Accessible.name: root.accessibleName
                Accessible.description: root.errorText
                onTextEdited: root.edited(text)
                onEditingFinished: root.editingComplete()
                onAccepted: root.submitted()
                Component.onCompleted: if (root.autofocus) forceActiveFocus()

                TapHandler {
                    onTapped: root.tapped()
                }
            }

            Loader {
                id: endArea
                anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                sourceComponent: root.endControl
            }
        }

        Text {
            visible: root.hasError
            width: parent.width
            topPadding: 6
            text: root.errorText
            textFormat: Text.PlainText
            color: "#FF3A44"
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
    }
}
