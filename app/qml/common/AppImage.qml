import QtQuick
import Varaqon.Core

// A network image kept in the image cache folder. While it loads nothing is shown; when it
// cannot be loaded the caller's fallback is shown instead.
Item {
    id: root
    property string url: ""
    property var cacheKey: undefined
    property int fillMode: Image.PreserveAspectCrop
    property Component fallback: null
    readonly property int status: url.length === 0 ? Image.Error : image.status

    implicitWidth: 120
    implicitHeight: 180
    clip: true

    Image {
        id: image
        objectName: "appImage"
        anchors.fill: parent
        asynchronous: true
        fillMode: root.fillMode
        smooth: true
        sourceSize.width: Math.max(1, root.width * 2)
        sourceSize.height: Math.max(1, root.height * 2)
        source: root.url.length > 0 ? AppImages.source(root.url, root.cacheKey) : ""
        visible: status === Image.Ready
    }

    Loader {
        anchors.fill: parent
        active: root.status === Image.Error && root.fallback !== null
        sourceComponent: root.fallback
    }
}
