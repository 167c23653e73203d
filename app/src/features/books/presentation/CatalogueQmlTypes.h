#pragma once

// The catalogue's and the library's types for screens, in the QML module "Varaqon.Catalogue":
// the page-owned objects that a screen creates itself (AppsBloc, AuthorBloc, AuthorBooksList,
// BookmarksList, MyReadBooksList, PaymentsBloc, HighlightedMatches), the singletons
// CatalogueStore (the local catalogue store, for the bookmark toggle of the tiles),
// PaymentChecks (the payments machine that runs the buy button's checks) and AudioStore (the
// audiobook buttons of the book page), the enumerations PageType, SortingType, BookType and
// SubmissionStatus, and the machines that the application root provides (BookBloc,
// ShoppingBloc, SearchBloc) as types. QML looks up only capitalised values directly, so the
// lower-case values are named through their enumeration: PageType.PageType.discount.
// Registered when the application object is created.
class CatalogueQmlTypes {
public:
    static constexpr const char* kUri = "Varaqon.Catalogue";
    static void registerTypes();
};
