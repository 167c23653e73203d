pragma ComponentBehavior: Bound
import QtQuick
import Varaqon.Core

// The order history's column titles: payment service, transaction id, date, price.
Row {
    id: header
    objectName: "paymentInfoHeader"
    height: 52

    Repeater {
        model: [qsTr("payments.tizim"), qsTr("payments.id"), qsTr("payments.date"), qsTr("payments.price")]
        Text {
            required property string modelData
            width: header.width / 4
            height: header.height
            text: modelData
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
