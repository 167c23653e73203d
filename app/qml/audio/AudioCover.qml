import QtQuick
import Varaqon.Common
import Varaqon.Core

// An audiobook's cover with rounded corners; without one, the theme's audiobook picture.
Rectangle {
    id: cover
    property string url: ""
    property var cacheKey: undefined

    radius: 8
    color: Theme.tile
    clip: true

    AppImage {
        anchors.fill: parent
        url: cover.url
        cacheKey: cover.cacheKey
        fallback: Component {
            Image {
                fillMode: Image.PreserveAspectCrop
                source: Theme.night ? "image://asset/no_photo_audios_night.png"
                                    : "image://asset/no_photo_audios.png"
            }
        }
    }
}
