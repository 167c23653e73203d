import QtQuick
import Varaqon.Common

// The shape of a tile while the list loads: a cover block and two text bars under a
// sweeping light.
Item {
    id: placeholder
    implicitWidth: 245
    implicitHeight: 320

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
