pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The order details' content, 550 wide: "ID" and the order number, large and centred; one line
// per ordered title (its id, its converted title on one line, its price), separated by
// dividers; then the back button.
Column {
    id: content
    property var order: ({})
    readonly property var titles: content.order.media || []
    signal finished()

    width: 550
    spacing: 0

    Text {
        objectName: "paymentInfoTitle"
        width: parent.width
        text: "ID " + (content.order.orderId === undefined ? "" : content.order.orderId)
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: 26
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }

    Item { width: 1; height: 20 }

    ListView {
        objectName: "paymentInfoLines"
        width: parent.width
        height: Math.min(contentHeight, 6 * 52)
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: content.titles
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: Item {
            id: line
            required property var modelData
            required property int index
            objectName: "paymentInfoLine"
            width: ListView.view.width
            height: 52

            Rectangle {
                objectName: "paymentInfoDivider"
                visible: line.index > 0
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1
                color: Theme.divider
            }

            Text {
                id: idText
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 64
                text: line.modelData.bookId
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: 14
            }
            Text {
                anchors {
                    left: idText.right; right: price.left; rightMargin: 16
                    verticalCenter: parent.verticalCenter
                }
                text: line.modelData.title
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: 15
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                id: price
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: line.modelData.pricesum + " " + qsTr("btsheet.sum")
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }
    }

    Item { width: 1; height: 28 }

    PrimaryButton {
        objectName: "paymentInfoBack"
        width: parent.width
        height: 52
        text: qsTr("reg.back")
        onClicked: content.finished()
    }
}
