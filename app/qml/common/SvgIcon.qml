import QtQuick
import QtQuick.Window

// One of the program's line icons (assets/icons), drawn in any colour.
Image {
    id: icon
    property string name: ""
    property color color: theme.icon
    property int size: 24

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    source: name.length > 0 ? "image://icon/" + color.toString().substring(1) + "/" + name : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
}
