import QtQuick
import Varaqon.Common

// An order's details: "ID" and the order number, then one line per ordered title (its id,
// its converted title and its price), then the back button.
AppDialog {
    id: dialog
    objectName: "paymentInfoDialog"
    property var order: ({})

    // The content shows this dialog's order, so it is the dialog's own item rather than a
    // component built elsewhere.
    contentItem: PaymentInfoContent {
        order: dialog.order
        onFinished: dialog.close()
    }
}
