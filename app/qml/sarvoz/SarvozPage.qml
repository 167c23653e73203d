import QtQuick
import Varaqon.Common

// The featured-author section (filled by its own screens); it follows SarvozPages.
PageWithTitle {
    objectName: "sarvozPage"
    title: qsTr("nav.sarvoz")
}
