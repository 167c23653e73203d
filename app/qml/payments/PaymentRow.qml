pragma ComponentBehavior: Bound
import QtQuick
import Varaqon.Core

// One order of the history: the payment service's icon in a small light box, the
// transaction id, the date and the amount paid. Pressing it opens the order's details.
Rectangle {
    id: row
    property var order: ({})
    property bool highlighted: false
    signal opened()

    height: 64
    radius: 8
    color: mouse.containsMouse || highlighted ? Theme.hover : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: (order.transactionId || "") + ", " + (order.entered || "") + ", "
                     + (order.transactionAmount || "") + " " + qsTr("btsheet.sum")
    Accessible.onPressAction: row.opened()

    Item {
        width: row.width / 4
        height: row.height
        Rectangle {
            objectName: "paymentIconBox"
            anchors.centerIn: parent
            width: 52
            height: 32
            radius: 6
            color: "#F1F2F4"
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

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.opened()
    }
}
