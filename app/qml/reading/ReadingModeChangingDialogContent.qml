pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The reading mode: the font size (8 to 30 in steps of 2), the paper colour (three swatches
// showing "Aa" in their colours, the chosen one outlined in green) and the page-number field.
Column {
    id: content
    required property ReadingControllerBloc controller
    readonly property alias pageField: changer.field
    signal pageChosen(int index)

    width: 320
    spacing: 12

    Text {
        text: qsTr("reader.text")
        color: content.controller.textColor
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }

    AppSlider {
        id: slider
        objectName: "fontSizeSlider"
        width: parent.width
        from: 8
        to: 30
        stepSize: 2
        pageSteps: 3
        snapMode: T.Slider.SnapAlways
        sourceValue: content.controller.fontSize
        handleSize: 32
        handleText: String(Math.round(slider.value))
        trackColor: Theme.paperLine
        fillColor: Theme.green
        handleColor: Theme.green
        Accessible.name: qsTr("reader.text")
        onMoved: if (slider.value !== content.controller.fontSize) content.controller.setFontSize(slider.value)
    }

    Text {
        text: qsTr("reader.color")
        color: content.controller.textColor
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }

    // The papers: one choice of three, each showing "Aa" in its colours; the chosen one is
    // outlined in green. Every swatch has a border, so the black one shows on a black paper.
    Row {
        spacing: 12
        Repeater {
            model: [
                { background: ReadingBackground.ReadingBackground.white, name: qsTr("reader.paper_white") },
                { background: ReadingBackground.ReadingBackground.yellow, name: qsTr("reader.paper_sepia") },
                { background: ReadingBackground.ReadingBackground.black, name: qsTr("reader.paper_black") }
            ]
            delegate: T.RadioButton {
                id: swatch
                required property var modelData
                readonly property int paper: swatch.modelData.background
                readonly property var colors: content.controller.colorsOf(swatch.paper)
                objectName: "readerSwatch" + swatch.paper
                implicitWidth: 64
                implicitHeight: 44
                padding: 0
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                text: swatch.modelData.name
                Accessible.name: swatch.modelData.name
                checked: content.controller.background === swatch.paper
                onClicked: content.controller.setBackground(swatch.paper)
                Keys.onReturnPressed: swatch.clicked()
                Keys.onEnterPressed: swatch.clicked()

                indicator: null
                contentItem: Text {
                    text: "Aa"
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: swatch.colors.text
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                }
                background: Rectangle {
                    radius: 8
                    color: swatch.colors.paper
                    border.width: swatch.checked ? 2.5 : 1
                    border.color: swatch.checked ? Theme.green : Theme.paperLine

                    FocusRing {
                        shown: swatch.visualFocus
                        radiusOfParent: 8
                    }
                }

                AppToolTip {
                    text: swatch.modelData.name
                    visible: swatch.hovered
                }

                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }

    PageChanger {
        id: changer
        width: parent.width
        textColor: content.controller.textColor
        onPageChosen: index => content.pageChosen(index)
    }
}
