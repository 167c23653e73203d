import QtQuick
import Varaqon.Common

// The shop (filled by the shop screens).
PageWithTitle {
    objectName: "shoppingPage"
    title: qsTr("nav.shop")
}
