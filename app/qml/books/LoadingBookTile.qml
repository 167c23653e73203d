import QtQuick
import Varaqon.Common

// The shape of a tile while a list loads: a cover block and two text bars under a sweeping
// light, 245 x 349.
Item {
    id: placeholder
    objectName: "loadingBookTile"
    implicitWidth: 245
    implicitHeight: 349

    Column {
        anchors.fill: parent
        spacing: 12

        BaseShimmer {
            width: placeholder.width
            height: 220
            cornerRadius: 10
        }
        BaseShimmer {
            width: placeholder.width
            height: 44
        }
        BaseShimmer {
            width: placeholder.width * 0.6
            height: 22
        }
    }
}
