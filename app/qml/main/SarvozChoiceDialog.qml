import Varaqon.Catalogue
import Varaqon.Common

// The shop restriction dialog of the navigation panel's switch: every book in the shop, or
// only the featured author's.
AppDialog {
    objectName: "sarvozChoice"
    dialogWidth: 460
    dialogContent: SelectingSarvozOrOthers {}
}
