pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The filter and sort bar: two choice buttons, then the sort menu button (245 wide). In the
// library mode the choices are "all" and "only downloaded", in the media mode "books" and
// "audiobooks". The menu lists date, name and price; the current one carries the sort icon,
// upside down while ascending.
Item {
    id: bar
    objectName: "sortingBar"
    property bool libraryMode: true
    property bool firstSelected: false
    property bool secondSelected: false
    property bool showSorting: true
    property int sortingType: -1  // none chosen yet
    property bool isAscending: true
    signal firstPressed(bool selected)
    signal secondPressed(bool selected)
    signal sortChosen(int sortingType)

    // Between the bar and the list under it.
    readonly property int gap: 32

    readonly property var sortings: [
        { value: SortingType.SortingType.byDate, key: "sort.time" },
        { value: SortingType.SortingType.byName, key: "sort.name" },
        { value: SortingType.SortingType.byPrice, key: "sort.priced" }
    ]

    function labelOf(value) {
        for (const sorting of sortings) {
            if (sorting.value === value)
                return qsTr(sorting.key)
        }
        return qsTr("book.sort")
    }

    implicitHeight: 46
    implicitWidth: row.implicitWidth

    Row {
        id: row
        spacing: 12

        ChoiceButton {
            objectName: "firstChoice"
            selected: bar.firstSelected
            label: bar.libraryMode ? qsTr("shop.all") : qsTr("nav.books")
            icon: bar.libraryMode ? "grid.svg" : "book.svg"
            maxLabelWidth: 220
            onChanged: (selected) => bar.firstPressed(selected)
        }

        ChoiceButton {
            objectName: "secondChoice"
            selected: bar.secondSelected
            label: bar.libraryMode ? qsTr("book.only_downloaded") : qsTr("nav.audios")
            icon: bar.libraryMode ? "download.svg" : "headphones.svg"
            maxLabelWidth: 240
            onChanged: (selected) => bar.secondPressed(selected)
        }
    }

    Rectangle {
        id: sortButton
        objectName: "sortButton"
        visible: bar.showSorting
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 245
        height: 46
        radius: 10
        color: sortMouse.containsMouse || menu.visible ? Theme.hover : "transparent"
        border.width: activeFocus ? 2 : 1
        border.color: activeFocus ? Theme.green : Theme.chipBorder
        activeFocusOnTab: true

        Accessible.role: Accessible.ComboBox
        Accessible.name: qsTr("book.sort")
        Accessible.description: label.text
        Accessible.onPressAction: menu.open()
        Keys.onReturnPressed: menu.open()
        Keys.onEnterPressed: menu.open()
        Keys.onSpacePressed: menu.open()

        SvgIcon {
            id: sortIcon
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            name: "sort.svg"
            size: 18
            color: Theme.chipText
        }

        Text {
            id: label
            objectName: "sortLabel"
            anchors {
                left: sortIcon.right; leftMargin: 10; right: arrow.left; rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            text: bar.labelOf(bar.sortingType)
            textFormat: Text.PlainText
            color: Theme.chipText
            font.pixelSize: 15
            font.weight: Font.Medium
            elide: Text.ElideRight
        }

        SvgIcon {
            id: arrow
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            name: "chevron-down.svg"
            size: 16
            color: Theme.chipText
            rotation: menu.visible ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }

        MouseArea {
            id: sortMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: menu.visible ? menu.close() : menu.open()
        }

        ToolTip.visible: sortMouse.containsMouse && !menu.visible
        ToolTip.delay: 600
        ToolTip.text: qsTr("book.sort")

        Popup {
            id: menu
            objectName: "sortMenu"
            y: sortButton.height + 6
            width: sortButton.width
            padding: 6
            focus: true
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

            background: Rectangle {
                radius: 10
                color: Theme.panel
                border.width: 1
                border.color: Theme.divider
            }

            onOpened: entries.currentIndex = Math.max(0, bar.sortings.findIndex(s => s.value === bar.sortingType))

            ListView {
                id: entries
                width: menu.availableWidth
                implicitHeight: contentHeight
                interactive: false
                focus: true
                keyNavigationEnabled: true
                model: bar.sortings
                Keys.onReturnPressed: entries.choose(currentIndex)
                Keys.onEnterPressed: entries.choose(currentIndex)
                Keys.onSpacePressed: entries.choose(currentIndex)

                function choose(row) {
                    menu.close()
                    bar.sortChosen(bar.sortings[row].value)
                    sortButton.forceActiveFocus()
                }

                delegate: Column {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool current: modelData.value === bar.sortingType
                    width: ListView.view.width

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.divider
                        visible: entry.index > 0
                    }

                    Rectangle {
                        objectName: "sortEntry_" + entry.modelData.key
                        width: parent.width
                        height: 42
                        radius: 6
                        color: entryMouse.containsMouse || (entries.activeFocus && entries.currentIndex === entry.index)
                               ? Theme.hover : "transparent"

                        Accessible.role: Accessible.MenuItem
                        Accessible.name: entryText.text
                        Accessible.checkable: true
                        Accessible.checked: entry.current
                        Accessible.onPressAction: entries.choose(entry.index)

                        Text {
                            id: entryText
                            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                            text: qsTr(entry.modelData.key)
                            textFormat: Text.PlainText
                            color: entry.current ? Theme.green : Theme.text
                            font.pixelSize: 15
                            font.weight: entry.current ? Font.DemiBold : Font.Normal
                        }

                        SvgIcon {
                            objectName: "sortDirection"
                            visible: entry.current
                            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                            name: "sort.svg"
                            size: 18
                            color: Theme.green
                            rotation: bar.isAscending ? 180 : 0
                        }

                        MouseArea {
                            id: entryMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: entries.choose(entry.index)
                        }
                    }
                }
            }
        }
    }
}
