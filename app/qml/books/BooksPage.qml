import QtQuick
import Varaqon.Common

// The user's books (filled by the catalogue screens).
PageWithTitle {
    objectName: "booksPage"
    title: qsTr("nav.books")
}
