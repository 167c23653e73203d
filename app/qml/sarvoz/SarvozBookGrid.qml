import QtQuick
import Varaqon.Common
import Varaqon.Core

// The featured author's e-books or audiobooks in the book grid with prices; back returns to
// the section's main page.
PageWithTitle {
    id: page
    objectName: audios ? "sarvozAudiosPage" : "sarvozBooksPage"
    // The author's audiobooks when SarvozBloc asks for them, else the e-books.
    property bool audios: SarvozBloc !== null
                          && SarvozBloc.pageEnum === SarvozPageEnum.SarvozPageEnum.audios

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
