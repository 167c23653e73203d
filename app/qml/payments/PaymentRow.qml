pragma ComponentBehavior: Bound
import QtQuick
import Varaqon.Common
import Varaqon.Core

// One order of the history: the payment service's icon in a small light box, the
// transaction id, the date and the amount paid. A click, Enter or Space opens the order's
// details.
AppItemDelegate {
    id: row
    property var order: ({})
    // The row a list's arrow keys reach: only it is a Tab stop, so the list is one.
    property bool current: true
    // Set by the list while an arrow key moves its current row: the focus that follows is the
    // keyboard's and shows the ring.
    property bool arrivedByKey: false
    signal opened()

    height: 64
    radius: 8
    // Whether it is a Tab stop follows `current`, set by the timer below (a binding would try
    // to change it while the control still holds the focus).
    focusPolicy: Qt.StrongFocus
    Component.onCompleted: tabStopTimer.restart()
    // Set after the focus change that comes with a new current row has settled: set
    // within it, the control's own focus handling leaves the former current one a Tab stop.
    onCurrentChanged: tabStopTimer.restart()

    Timer {
        id: tabStopTimer
        interval: 0
        // A control that holds the focus cannot stop being a Tab stop; it is tried again once
        // the focus has left it.
        onTriggered: if (!row.activeFocus) row.activeFocusOnTab = row.current
    }
    text: (order.transactionId || "") + ", " + (order.entered || "") + ", "
          + (order.transactionAmount || "") + " " + qsTr("btsheet.sum")
    Accessible.name: text

    onClicked: row.opened()
    onActiveFocusChanged: {
        if (activeFocus && arrivedByKey)
            focusReason = Qt.TabFocusReason
        if (!activeFocus)
            tabStopTimer.restart()
    }

    Item {
        width: row.width / 4
        height: row.height
        Rectangle {
            objectName: "paymentIconBox"
            anchors.centerIn: parent
            width: 52
            height: 32
            radius: 6
            color: Theme.logoBox
            Image {
                objectName: "paymentIcon"
                anchors.centerIn: parent
                width: 46
                height: 23
                sourceSize { width: 92; height: 46 }
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: row.order.icon ? "qrc:/" + row.order.icon : ""
            }
        }
    }

    Repeater {
        model: [row.order.transactionId || "", row.order.entered || "",
                (row.order.transactionAmount || "") + " " + qsTr("btsheet.sum")]
        Text {
            required property string modelData
            required property int index
            x: (index + 1) * row.width / 4 + 8
            width: row.width / 4 - 16
            height: row.height
            text: modelData
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: 15
            font.weight: index === 2 ? Font.DemiBold : Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
