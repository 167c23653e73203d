import QtQuick
import Varaqon.Core

// The program's page field in two kinds:
//  "plain"  - a label line (empty unless given), a gap of 6 and the field;
//  "search" - 40 high with the search icon, the hint "search.title" and an optional end control;
//             with a reader background its colours follow the reader's paper.
// The account forms use TextInputField and PasswordInputField instead.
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
    property color textColor: Theme.text
    // "", "white", "yellow" or "black": the reader's paper behind a search field.
    property string readerBackground: ""
    property Component endControl: null
    // The end control once it is built, else null.
    readonly property Item endItem: endArea.item as Item
    property int keyboardAction: Qt.EnterKeyNext
    // What a screen reader calls the field; its label, else its hint, unless given.
    property string accessibleName: label.length > 0 ? label : hint

    signal edited(string text)
    signal tapped()
    signal editingComplete()
    signal submitted()

    readonly property bool onPaper: kind === "search" && readerBackground.length > 0
    readonly property color fillColor: {
        if (!root.onPaper)
            return Theme.panel
        if (readerBackground === "yellow")
            return Theme.paperSepia
        return readerBackground === "black" ? Theme.paperBlack : Theme.paperWhite
    }
    readonly property color contentColor: root.onPaper
        ? (readerBackground === "black" ? Theme.paperWhite : Theme.paperText) : textColor
    readonly property color hintColor: root.onPaper ? contentColor : Theme.fieldHint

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
            border.width: field.activeFocus ? 1.5 : 0
            border.color: Theme.green

            SvgIcon {
                id: searchIcon
                visible: root.kind === "search"
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                name: "search.svg"
                size: 24
                color: root.hintColor
            }

            FieldBase {
                id: field
                anchors {
                    left: root.kind === "search" ? searchIcon.right : parent.left
                    leftMargin: 4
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
                font.weight: root.kind === "search" ? Font.Medium : Font.Normal
                accessibleName: root.accessibleName.length > 0 ? root.accessibleName : root.hint
                EnterKey.type: root.keyboardAction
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
    }
}
