import QtQuick
import Varaqon.Common
import Varaqon.Core

// All e-books of the featured author whose titles match the last header search, in the book
// grid with prices. Its back control returns to the main page and empties the search field.
PageWithTitle {
    id: page
    objectName: "sarvozAllBooks"

    SarvozBooks { id: featured }

    title: qsTr("sarvoz.books")
    back: true
    backAction: function() {
        SearchText.clear()
        SarvozPages.previousPage(50)
    }

    BookListPage {
        id: grid
        anchors.fill: parent
        showPrices: true
        model: featured.allBooks
    }

    Text {
        objectName: "sarvozAllBooksEmpty"
        anchors.centerIn: parent
        visible: grid.count === 0
        text: qsTr("sarvoz.no_matches")
        color: Theme.secondaryText
        font.pixelSize: 16
    }
}
