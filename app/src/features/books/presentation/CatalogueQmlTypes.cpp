/*
 * Registers the catalogue's C++ types under one QML module name when the application object is
 * constructed. Blocs and the list model that C++ supplies are registered as uncreatable,
 * enumerations through their namespaces' meta-objects, and page-owned objects as ordinary types.
 * Singletons go through a callback that fetches the shared instance from the service locator, so
 * QML and C++ work on the same object.
 */
#include "features/books/presentation/CatalogueQmlTypes.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include "core/data/ServiceLocator.h"
#include "features/apps/presentation/AppsBloc.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/authors/presentation/AuthorBloc.h"
#include "features/authors/presentation/AuthorBooksList.h"
#include "features/bookmarks/presentation/BookmarksList.h"
#include "features/books/presentation/BookBloc.h"
#include "features/books/presentation/HighlightedMatches.h"
#include "features/books/presentation/SearchBloc.h"
#include "features/common/data/BookLocalDataSource.h"
#include "features/my_read_book/presentation/MyReadBooksList.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "features/shop/domain/BookType.h"
#include "features/shop/presentation/ShoppingBloc.h"

namespace {

// A registry service handed to QML, which must never delete it.
template <typename T>
QObject* fromRegistry(QQmlEngine*, QJSEngine*) {
    T* service = &locator().get<T>();
    // Without explicit C++ ownership the engine would delete the object a singleton callback
    // returns when the engine itself goes, leaving the registry with a dangling service.
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

}  // namespace

void CatalogueQmlTypes::registerTypes() {
    const char* uri = kUri;
    const QString provided = QStringLiteral("provided by the application root");
    // The last argument is the error message QML gives when a screen tries to create the type.
    qmlRegisterUncreatableType<BookBloc>(uri, 1, 0, "BookBloc", provided);
    qmlRegisterUncreatableType<ShoppingBloc>(uri, 1, 0, "ShoppingBloc", provided);
    qmlRegisterUncreatableType<SearchBloc>(uri, 1, 0, "SearchBloc", provided);
    qmlRegisterUncreatableType<BookListModel>(uri, 1, 0, "BookListModel", provided);
    const QString enumeration = QStringLiteral("an enumeration");
    qmlRegisterUncreatableMetaObject(SubmissionStatusNs::staticMetaObject, uri, 1, 0,
                                     "SubmissionStatus", enumeration);
    qmlRegisterUncreatableMetaObject(PageTypeNs::staticMetaObject, uri, 1, 0, "PageType",
                                     enumeration);
    qmlRegisterUncreatableMetaObject(SortingTypeNs::staticMetaObject, uri, 1, 0, "SortingType",
                                     enumeration);
    qmlRegisterUncreatableMetaObject(BookTypeNs::staticMetaObject, uri, 1, 0, "BookType",
                                     enumeration);
    qmlRegisterType<AppsBloc>(uri, 1, 0, "AppsBloc");
    qmlRegisterType<AuthorBloc>(uri, 1, 0, "AuthorBloc");
    qmlRegisterType<AuthorBooksList>(uri, 1, 0, "AuthorBooksList");
    qmlRegisterType<BookmarksList>(uri, 1, 0, "BookmarksList");
    qmlRegisterType<MyReadBooksList>(uri, 1, 0, "MyReadBooksList");
    qmlRegisterType<PaymentsBloc>(uri, 1, 0, "PaymentsBloc");
    qmlRegisterType<HighlightedMatches>(uri, 1, 0, "HighlightedMatches");
    qmlRegisterSingletonType<BookLocalDataSource>(uri, 1, 0, "CatalogueStore",
                                                  &fromRegistry<BookLocalDataSource>);
    // The same class is also registered above as a creatable type: PaymentsBloc {} makes a page's
    // own object, PaymentChecks names the shared one.
    qmlRegisterSingletonType<PaymentsBloc>(uri, 1, 0, "PaymentChecks", &fromRegistry<PaymentsBloc>);
    qmlRegisterSingletonType<AudioLocalDataSource>(uri, 1, 0, "AudioStore",
                                                   &fromRegistry<AudioLocalDataSource>);
}

namespace {
// The startup macro builds another identifier from the name it is given, so it needs a plain
// function name and cannot take the qualified static method.
void registerCatalogueQmlTypes() {
    CatalogueQmlTypes::registerTypes();
}
}  // namespace

// Runs while QCoreApplication is being constructed, so the types exist before QML loaded after
// that point imports the module.
Q_COREAPP_STARTUP_FUNCTION(registerCatalogueQmlTypes)
