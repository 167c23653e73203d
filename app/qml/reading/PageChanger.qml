import QtQuick
import QtQuick.Controls.Basic as Basic
import Varaqon.Core

// The page-number field: digits only, with a forward arrow. Enter or the arrow asks for the
// page with that number (counted from 1); an empty field or 0 asks for nothing.
Rectangle {
    id: changer
    property color textColor: "#1C1C1E"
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
    border.width: field.activeFocus ? 1.5 : 1
    border.color: field.activeFocus ? Theme.green : Qt.rgba(0.5, 0.5, 0.5, 0.5)

    Basic.TextField {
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
        placeholderTextColor: Qt.rgba(changer.textColor.r, changer.textColor.g, changer.textColor.b, 0.55)
        color: changer.textColor
        selectionColor: Qt.rgba(0, 0.65, 0.32, 0.35)
        selectedTextColor: changer.textColor
        font.pixelSize: 15
        verticalAlignment: TextInput.AlignVCenter
        background: Item {}
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("reader.page_number")
        onAccepted: changer.submit()
    }

    ReaderIconButton {
        id: goButton
        objectName: "pageNumberButton"
        anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
        width: 38
        height: 38
        icon: "arrow-right.svg"
        iconColor: changer.textColor
        tooltip: qsTr("reader.go_to_page")
        onClicked: changer.submit()
    }
}
