import QtQuick
import "../common"

// Applications for the special account; its heading is not translated.
PageWithTitle {
    objectName: "appsPage"
    title: "Apps"
}
