import QtQuick
import Varaqon.Catalogue
import Varaqon.Reading

// The screenshot scenes of the pages, the player and the reader (scripts/screenshot --scene).
// Loaded by the home screen only when a scene is asked for.
Item {
    id: scenes
    // Where the shown page is looked for.
    property Item shown: null

    // False when no scene of that name is known.
    function show(scene: string): bool {
        return catalogueScenes.show(scene) || sarvozScenes.show(scene)
                || audioScenes.show(scene) || readerScenes.show(scene)
    }

    CatalogueScenes {
        id: catalogueScenes
        shown: scenes.shown
    }
    SarvozScenes {
        id: sarvozScenes
        shown: scenes.shown
    }
    AudioScenes { id: audioScenes }
    ReaderScenes { id: readerScenes }
}
