import QtQuick
import Varaqon.Core

// A 200 x 200 picture that opens the shop's downloads page in the browser.
ScaleAnimation {
    id: button
    property string image: ""

    width: 200
    height: 200
    onTapped: ApplicationRoot.openSitePath("/download")

    Image {
        width: 200
        height: 200
        source: button.image
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
