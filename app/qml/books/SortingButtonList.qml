pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The filter and sort bar: two filter chips, then the sort box (245 wide) on the right, or
// under the chips where the width leaves no room beside them. In the library mode the chips
// are "all" and "only downloaded", in the media mode "books" and "audiobooks". The sort box
// opens a menu of date, name and price; the current one carries the sort icon, upside down
// while ascending. Each chip and the sort box are Tab stops.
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
    readonly property int sortWidth: 245
    // The sort box goes under the chips when it would touch them.
    readonly property bool wrapped: bar.showSorting && chips.implicitWidth + 16 + sortWidth > bar.width

    function labelOf(value: int): string {
        switch (value) {
        case SortingType.SortingType.byDate: return qsTr("sort.time")
        case SortingType.SortingType.byName: return qsTr("sort.name")
        case SortingType.SortingType.byPrice: return qsTr("sort.priced")
        }
        return qsTr("book.sort")
    }

    implicitHeight: wrapped ? 46 * 2 + 12 : 46
    implicitWidth: chips.implicitWidth

    Row {
        id: chips
        spacing: 12

        FilterChip {
            objectName: "firstChoice"
            chosen: bar.firstSelected
            text: bar.libraryMode ? qsTr("shop.all") : qsTr("nav.books")
            iconName: bar.libraryMode ? "grid.svg" : "book.svg"
            maxLabelWidth: 220
            onClicked: bar.firstPressed(!bar.firstSelected)
        }

        FilterChip {
            objectName: "secondChoice"
            chosen: bar.secondSelected
            text: bar.libraryMode ? qsTr("book.only_downloaded") : qsTr("nav.audios")
            iconName: bar.libraryMode ? "download.svg" : "headphones.svg"
            maxLabelWidth: 240
            onClicked: bar.secondPressed(!bar.secondSelected)
        }
    }

    T.Button {
        id: sortButton
        objectName: "sortButton"
        visible: bar.showSorting
        x: bar.wrapped ? 0 : bar.width - width
        y: bar.wrapped ? 46 + 12 : 0
        width: Math.min(bar.sortWidth, bar.width)
        height: 46
        leftPadding: 14
        rightPadding: 14
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        text: bar.labelOf(bar.sortingType)
        Accessible.role: Accessible.ComboBox
        Accessible.name: qsTr("book.sort")
        Accessible.description: text

        onClicked: menu.visible ? menu.close() : menu.open()
        Keys.onReturnPressed: sortButton.clicked()
        Keys.onEnterPressed: sortButton.clicked()

        // A child rather than the content item, which cannot hold ids.
        Item {
            anchors { fill: parent; leftMargin: sortButton.leftPadding; rightMargin: sortButton.rightPadding }

            SvgIcon {
                id: sortIcon
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                name: "sort.svg"
                size: 18
                color: Theme.chipText
            }

            Text {
                objectName: "sortLabel"
                anchors {
                    left: sortIcon.right; leftMargin: 10; right: arrow.left; rightMargin: 8
                    verticalCenter: parent.verticalCenter
                }
                text: sortButton.text
                textFormat: Text.PlainText
                color: Theme.chipText
                font.pixelSize: 15
                font.weight: Font.Medium
                elide: Text.ElideRight
            }

            SvgIcon {
                id: arrow
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "chevron-down.svg"
                size: 16
                color: Theme.chipText
                rotation: menu.visible ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 150 } }
            }
        }

        background: Rectangle {
            radius: 10
            color: sortButton.down ? Theme.pressed
                                   : sortButton.hovered || menu.visible ? Theme.hover : "transparent"
            border.width: 1
            border.color: Theme.chipBorder

            FocusRing {
                shown: sortButton.visualFocus
                radiusOfParent: 10
            }
        }

        AppToolTip {
            text: qsTr("book.sort")
            visible: sortButton.hovered && !menu.visible
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        AppMenu {
            id: menu
            objectName: "sortMenu"
            y: sortButton.height + 6
            width: sortButton.width

            onAboutToShow: {
                const entries = [byDate, byName, byPrice]
                menu.currentIndex = Math.max(0, entries.findIndex(e => e.value === bar.sortingType))
            }

            SortEntry { id: byDate; value: SortingType.SortingType.byDate; key: "sort.time" }
            SortEntry { id: byName; value: SortingType.SortingType.byName; key: "sort.name" }
            SortEntry { id: byPrice; value: SortingType.SortingType.byPrice; key: "sort.priced" }
        }
    }

    // One sorting of the menu, checked while it is the current one; choosing it again turns
    // its direction.
    component SortEntry: AppMenuItem {
        id: entry
        property int value: -1
        property string key: ""

        objectName: "sortEntry_" + key
        text: qsTr(key)
        checkable: true
        checked: bar.sortingType === value

        onTriggered: {
            checked = Qt.binding(() => bar.sortingType === entry.value)
            bar.sortChosen(entry.value)
            sortButton.forceActiveFocus()
        }

        indicator: SvgIcon {
            objectName: "sortDirection"
            x: entry.width - width - 10
            y: (entry.height - height) / 2
            visible: entry.checked
            name: "sort.svg"
            size: 18
            color: Theme.green
            rotation: bar.isAscending ? 180 : 0
        }
    }
}
