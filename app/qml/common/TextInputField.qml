import QtQuick
import Varaqon.Core

// A form's text field (the account dialogs): the outlined field on its own surface, green while
// it has the focus, and a red outline with the error text under it when an error is given.
// A read-only field shows its text on a quiet surface and is no Tab stop, as nothing can be
// typed into it. Enter moves on (`submitted`); the form decides where to.
Item {
    id: root
    property alias text: input.text
    property alias field: input
    property string hint: ""
    property bool readOnly: false
    property bool hideText: false
    property string errorText: ""
    property int keyboardAction: Qt.EnterKeyNext
    // What a screen reader calls the field; its hint unless given.
    property string accessibleName: hint
    // Room kept free at the field's end for a control lying over it.
    property real endRoom: 0

    readonly property bool hasError: errorText.length > 0

    signal edited(string text)
    signal submitted()

    function forceFieldFocus() { input.forceActiveFocus() }

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width

        FieldBase {
            id: input
            width: parent.width
            height: 48
            rightPadding: 8 + root.endRoom
            readOnly: root.readOnly
            activeFocusOnTab: !root.readOnly
            echoMode: root.hideText ? TextInput.Password : TextInput.Normal
            placeholderText: root.hint
            accessibleName: root.accessibleName
            errorText: root.errorText
            EnterKey.type: root.keyboardAction
            onTextEdited: root.edited(text)
            onAccepted: root.submitted()

            background: Rectangle {
                radius: 6
                color: root.readOnly ? Theme.tile : Theme.fieldFill
                border.width: root.readOnly ? 0 : (input.activeFocus || root.hasError ? 2 : 1)
                border.color: root.hasError ? Theme.errorText : (input.activeFocus ? Theme.green : Theme.fieldBorder)
            }
        }

        Text {
            objectName: "fieldError"
            visible: root.hasError
            width: parent.width
            topPadding: 6
            text: root.errorText
            textFormat: Text.PlainText
            color: Theme.errorText
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }
    }
}
