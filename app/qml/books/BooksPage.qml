import QtQuick
import "../common"

// The user's books (filled by the catalogue screens).
PageWithTitle {
    objectName: "booksPage"
    title: qsTr("nav.books")
}
