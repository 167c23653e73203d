import QtQuick
import Varaqon.Common

// Discounted titles (filled by the shop screens).
PageWithTitle {
    objectName: "discountsPage"
    title: qsTr("profile.discount")
}
