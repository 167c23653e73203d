import QtQuick
import Varaqon.Common

// Order history (filled by the payment screens).
PageWithTitle {
    objectName: "paymentsPage"
    title: qsTr("profile.payments")
}
