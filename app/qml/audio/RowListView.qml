import QtQuick

// A list that is one stop of the Tab order: Tab brings the keyboard to its current row, Up and
// Down move it between the rows (with the focus ring, as Tab would), and the row's own
// controls follow it in the Tab order. Its rows take the focus by a click only
// (`focusPolicy: Qt.ClickFocus`) and make themselves current when they take it.
ListView {
    id: list

    activeFocusOnTab: true
    keyNavigationEnabled: false
    highlightFollowsCurrentItem: false

    function moveBy(offset: int) {
        if (list.count === 0)
            return
        const next = Math.max(0, Math.min(list.count - 1, list.currentIndex + offset))
        list.currentIndex = next
        list.positionViewAtIndex(next, ListView.Contain)
        list.focusCurrent()
    }

    // The row takes the focus as if by Tab, so that it shows the focus ring; the view may
    // already have given it the focus, without that reason.
    function focusCurrent() {
        const row = list.currentItem
        if (!row)
            return
        row.forceActiveFocus(Qt.TabFocusReason)
        // The rows are controls (AppItemDelegate), whose focus reason can be set.
        row["focusReason"] = Qt.TabFocusReason
    }

    Keys.onUpPressed: list.moveBy(-1)
    Keys.onDownPressed: list.moveBy(1)

    // The list itself only hands the keyboard on to its current row.
    onActiveFocusChanged: {
        if (list.activeFocus && list.currentItem && !list.currentItem.activeFocus)
            list.focusCurrent()
    }
}
