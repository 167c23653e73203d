import QtQuick
import "../common"

// The featured-author section (filled by its own screens); it follows sarvozPages.
PageWithTitle {
    objectName: "sarvozPage"
    title: qsTr("nav.sarvoz")
}
