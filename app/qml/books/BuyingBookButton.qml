import QtQuick
import Varaqon.Common
import Varaqon.Core

// The buy button (always enabled): signed in, it opens the shop's order page in the browser
// and waits for the payment, with a line saying so meanwhile; signed out, it asks for the
// sign-in dialog.
Column {
    id: root
    property var bookId: -1

    // Re-read whenever a payment check starts or ends.
    property bool checking: BookPageRouter ? BookPageRouter.isCheckingPayment(bookId) : false
    Connections {
        target: BookPageRouter
        function onCheckingChanged() { root.checking = BookPageRouter.isCheckingPayment(root.bookId) }
    }
    onBookIdChanged: checking = BookPageRouter ? BookPageRouter.isCheckingPayment(bookId) : false

    spacing: 10

    PrimaryButton {
        objectName: "buyButton"
        width: 220
        height: 52
        text: qsTr("btsheet.buy")
        onClicked: BookPageRouter.buy(root.bookId)
    }

    Row {
        objectName: "paymentCheck"
        visible: root.checking
        spacing: 8
        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            lineWidth: 2
            color: Theme.green
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("book.checking_payment")
            color: Theme.secondaryText
            font.pixelSize: 14
        }
    }
}
