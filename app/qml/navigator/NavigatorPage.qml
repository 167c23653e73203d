import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Catalogue

// Keeps a page (authors or payments) and the pages opened from it alive while another page of
// the home screen is shown.
StackView {
    id: navigator
    // "authors" or "payments"
    property string page: "authors"

    initialItem: page === "payments" ? paymentsPage : authorsPage

    Component { id: authorsPage; AuthorsPage {} }
    Component { id: paymentsPage; PaymentsPage {} }
}
