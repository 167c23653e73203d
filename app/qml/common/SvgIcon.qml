import QtQuick
import QtQuick.Window
import Varaqon.Core

// One of the program's line icons (assets/icons), drawn in any colour.
Image {
    id: icon
    property string name: ""
    property color color: Theme.icon
    property int size: 24

    width: size
    height: size
    sourceSize.width: Math.ceil(size * Screen.devicePixelRatio)
    sourceSize.height: Math.ceil(size * Screen.devicePixelRatio)
    source: name.length > 0 ? "image://icon/" + color.toString().substring(1) + "/" + name : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
}
