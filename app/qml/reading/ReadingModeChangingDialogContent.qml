pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Core

// The reading mode: the font size (8 to 30 in steps of 2), the paper colour (three swatches
// showing "Aa" in their colours, the current one outlined in green) and the page-number field.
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

    Slider {
        id: slider
        objectName: "fontSizeSlider"
        width: parent.width
        from: 8
        to: 30
        stepSize: 2
        snapMode: Slider.SnapAlways
        value: content.controller.fontSize
        Accessible.name: qsTr("reader.text")
        onMoved: if (slider.value !== content.controller.fontSize) content.controller.setFontSize(slider.value)

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: Qt.rgba(0.5, 0.5, 0.5, 0.35)
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: Theme.green
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 32
            height: 32
            radius: 16
            color: Theme.green
            border.width: slider.activeFocus ? 2 : 0
            border.color: "white"
            Text {
                objectName: "fontSizeValue"
                anchors.centerIn: parent
                text: String(Math.round(slider.value))
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
    }

    Text {
        text: qsTr("reader.color")
        color: content.controller.textColor
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }

    Row {
        spacing: 12
        Repeater {
            model: [ReadingBackground.ReadingBackground.white, ReadingBackground.ReadingBackground.yellow,
                    ReadingBackground.ReadingBackground.black]
            delegate: Rectangle {
                id: swatch
                required property int modelData
                readonly property var colors: content.controller.colorsOf(swatch.modelData)
                readonly property bool current: content.controller.background === swatch.modelData
                objectName: "readerSwatch" + swatch.modelData
                width: 64
                height: 44
                radius: 8
                color: swatch.colors.paper
                border.width: swatch.current ? 2.5 : (swatch.activeFocus ? 2 : 1)
                border.color: swatch.current || swatch.activeFocus ? Theme.green : Qt.rgba(0.5, 0.5, 0.5, 0.5)
                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: qsTr("reader.color") + " " + (swatch.modelData + 1)
                Accessible.checkable: true
                Accessible.checked: swatch.current
                Accessible.onPressAction: content.controller.setBackground(swatch.modelData)
                Keys.onReturnPressed: content.controller.setBackground(swatch.modelData)
                Keys.onEnterPressed: content.controller.setBackground(swatch.modelData)
                Keys.onSpacePressed: content.controller.setBackground(swatch.modelData)

                Text {
                    anchors.centerIn: parent
                    text: "Aa"
                    color: swatch.colors.text
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: content.controller.setBackground(swatch.modelData)
                }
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
