import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The page-number field: digits only, with a forward arrow. Enter or the arrow asks for the
// page with that number (counted from 1); an empty field or 0 asks for nothing.
Rectangle {
    id: changer
    property color textColor: Theme.paperText
    readonly property alias field: field
    // The page index (from 0) chosen.
    signal pageChosen(int index)

    function submit() {
        const number = parseInt(field.text, 10)
        if (isNaN(number) || number <= 0)
            return
        field.clear()
        changer.pageChosen(number - 1)
    }

    implicitWidth: 280
    implicitHeight: 44
    radius: 6
    color: "transparent"
    border.width: field.activeFocus ? 2 : 1
    border.color: field.activeFocus ? Theme.focusRing : Theme.paperLine

    T.TextField {
        id: field
        objectName: "pageNumberField"
        anchors {
            left: parent.left; leftMargin: 10; right: goButton.left; rightMargin: 4
            verticalCenter: parent.verticalCenter
        }
        height: parent.height
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
        inputMethodHints: Qt.ImhDigitsOnly
        placeholderText: qsTr("reader.page_number")
        placeholderTextColor: changer.textColor
        color: changer.textColor
        selectionColor: Theme.textSelection
        selectedTextColor: changer.textColor
        font.pixelSize: 15
        verticalAlignment: TextInput.AlignVCenter
        Accessible.name: qsTr("reader.page_number")
        onAccepted: changer.submit()

        // The placeholder in the text colour, faded so that it reads as a hint.
        Text {
            anchors.fill: parent
            visible: field.text.length === 0 && !field.preeditText
            text: field.placeholderText
            textFormat: Text.PlainText
            color: field.placeholderTextColor
            opacity: 0.6
            font: field.font
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    IconButton {
        id: goButton
        objectName: "pageNumberButton"
        anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
        implicitWidth: 38
        implicitHeight: 38
        iconName: "arrow-right.svg"
        iconColor: changer.textColor
        hoverColor: Theme.paperHover
        toolTipText: qsTr("reader.go_to_page")
        onClicked: changer.submit()
    }
}
