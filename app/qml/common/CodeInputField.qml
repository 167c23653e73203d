pragma ComponentBehavior: Bound
import QtQuick
import Varaqon.Core

// A confirmation code field: the typed code shows one character a cell. Blanks are dropped and
// only the first `cells` characters count, so a pasted code with spaces or a pasted page of
// text still completes it once. The cursor stays at the end, where the next cell is marked.
FieldBase {
    id: code
    property int cells: 5
    property real cellWidth: 64
    // The last cell has just been filled.
    signal completed()

    implicitWidth: cells * cellWidth + (cells - 1) * 12
    implicitHeight: 60
    leftPadding: 0
    rightPadding: 0
    // The cells show the text; the field's own text, cursor and selection stay unseen.
    color: "transparent"
    selectionColor: "transparent"
    selectedTextColor: "transparent"
    selectByMouse: false
    cursorDelegate: Item {}
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
    accessibleName: qsTr("reg.code")

    onCursorPositionChanged: if (cursorPosition !== length) cursorPosition = length
    onTextChanged: {
        const cleaned = text.replace(/\s/g, "").substring(0, code.cells)
        if (cleaned !== text) {
            text = cleaned
            return
        }
        if (text.length === code.cells)
            code.completed()
    }

    // Behind the field's own (unseen) text.
    Row {
        z: -1
        anchors.fill: parent
        spacing: (code.width - code.cells * code.cellWidth) / Math.max(1, code.cells - 1)

        Repeater {
            model: code.cells
            delegate: Rectangle {
                id: cell
                required property int index
                readonly property bool current: code.activeFocus
                    && index === Math.min(code.length, code.cells - 1)
                objectName: "codeCell" + index
                width: code.cellWidth
                height: code.height
                radius: 8
                color: Theme.fieldFill
                border.width: current ? 2 : 1
                border.color: current ? Theme.green : Theme.fieldBorder

                Text {
                    anchors.centerIn: parent
                    text: code.text.charAt(cell.index)
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.pixelSize: 26
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
