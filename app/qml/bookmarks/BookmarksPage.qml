import QtQuick
import "../common"

// Favourites (filled by the library screens).
PageWithTitle {
    objectName: "bookmarksPage"
    title: qsTr("nav.bookmarks")
}
