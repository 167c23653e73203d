import QtQuick
import Varaqon.Common

// Favourites (filled by the library screens).
PageWithTitle {
    objectName: "bookmarksPage"
    title: qsTr("nav.bookmarks")
}
