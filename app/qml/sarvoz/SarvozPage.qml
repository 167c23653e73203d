import QtQuick
import Varaqon.Core

// The featured-author section, the shell's first page: a two-position pager that follows the
// shared page switcher (no swiping). Position 0 is the main page; position 1 shows the view
// SarvozBloc names: the reading system, the author's e-books or audiobooks, or all e-books
// filtered by the header search.
Item {
    id: section
    objectName: "sarvozPage"
    clip: true

    Item {
        id: track
        width: section.width * 2
        height: section.height
        x: -SarvozPages.page * section.width
        Behavior on x {
            NumberAnimation { duration: SarvozPages.durationMs; easing.type: Easing.Linear }
        }

        SarvozPageMain {
            x: 0
            width: section.width
            height: section.height
            // Keyboard focus never stays on a page that is out of sight.
            enabled: SarvozPages.page === 0
        }

        Loader {
            id: second
            objectName: "sarvozSecondPage"
            x: section.width
            width: section.width
            height: section.height
            enabled: SarvozPages.page === 1
            // The pages are named by their files, so that their types load when first shown.
            readonly property int view: SarvozBloc ? SarvozBloc.pageEnum
                                                   : SarvozPageEnum.SarvozPageEnum.sarvozAbout
            source: {
                switch (second.view) {
                case SarvozPageEnum.SarvozPageEnum.readingSystem:
                    return "qrc:/qt/qml/Varaqon/Catalogue/ReadingSystemPage.qml"
                case SarvozPageEnum.SarvozPageEnum.books:
                case SarvozPageEnum.SarvozPageEnum.audios:
                    return "qrc:/qt/qml/Varaqon/Catalogue/SarvozBookGrid.qml"
                case SarvozPageEnum.SarvozPageEnum.allBooks:
                    return "qrc:/qt/qml/Varaqon/Catalogue/SarvozAllBooks.qml"
                default:
                    return ""
                }
            }
        }
    }
}
