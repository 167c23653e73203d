import QtQuick
import "../common"

// Order history (filled by the payment screens).
PageWithTitle {
    objectName: "paymentsPage"
    title: qsTr("profile.payments")
}
