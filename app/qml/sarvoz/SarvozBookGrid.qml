import QtQuick
import Varaqon.Common
import Varaqon.Core

// The featured author's e-books or audiobooks in the book grid with prices; back returns to
// the section's main page.
PageWithTitle {
    id: page
    objectName: audios ? "sarvozAudiosPage" : "sarvozBooksPage"
    property bool audios: false

    SarvozBooks { id: featured }

    title: audios ? qsTr("sarvoz.audiobooks") : qsTr("sarvoz.books")
    back: true
    backAction: function() { SarvozPages.previousPage(200) }

    BookListPage {
        anchors.fill: parent
        showPrices: true
        model: page.audios ? featured.audios : featured.books
    }
}
