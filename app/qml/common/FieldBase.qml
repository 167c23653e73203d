import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// The text field every field of the program is made of: themed text, hint and selection, named
// for a screen reader by `accessibleName` (its hint unless given) and described by the error
// shown under it. The owner draws the frame (background).
T.TextField {
    id: field
    property string accessibleName: placeholderText
    property string errorText: ""

    objectName: "inputFieldText"
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(contentWidth, hintText.implicitWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    leftPadding: 8
    rightPadding: 8
    color: Theme.text
    placeholderTextColor: Theme.fieldHint
    selectionColor: Theme.selection
    selectedTextColor: field.color
    selectByMouse: true
    font.pixelSize: 15
    verticalAlignment: TextInput.AlignVCenter

    Accessible.name: field.accessibleName
    Accessible.description: field.errorText

    Text {
        id: hintText
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        text: field.placeholderText
        textFormat: Text.PlainText
        font: field.font
        color: field.placeholderTextColor
        verticalAlignment: field.verticalAlignment
        elide: Text.ElideRight
        visible: field.length === 0 && field.preeditText.length === 0
        Accessible.ignored: true
    }
}
