#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "features/books/domain/PageType.h"
#include "features/books/presentation/BookEvent.h"
#include "features/books/presentation/BookListModel.h"
#include "features/books/presentation/BookState.h"

class AudioLocalDataSource;
class BookLocalDataSource;
class BookRepository;

// A book list: the application-wide one (page type none) and one per list page (the user's
// books, discounts, audiobooks). Lists are computed from the local catalogue; only Started
// asks the server. The list follows the store's channels: searches for its page type,
// favourite toggles and catalogue changes.
class BookBloc : public BLOC_BASE(BookEvent, BookState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(BookListModel* list READ list CONSTANT)
    Q_PROPERTY(QString search READ search NOTIFY stateChanged)
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    // The selected book with its texts in the interface script (again after a language change).
    Q_PROPERTY(QVariantMap book READ book NOTIFY bookChanged)
    Q_PROPERTY(int sortingType READ sortingType NOTIFY stateChanged)  // -1: none chosen
    Q_PROPERTY(bool isAscending READ isAscending NOTIFY stateChanged)
    Q_PROPERTY(bool downloaded READ downloaded NOTIFY stateChanged)
    Q_PROPERTY(QVariant type READ type NOTIFY stateChanged)  // null until a type is chosen
    Q_PROPERTY(int pageType READ pageTypeValue CONSTANT)
    Q_PROPERTY(QString mediaType READ mediaType CONSTANT)

public:
    // The instance the application root gives the screens of `engine`.
    static BookBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<BookBloc>(engine);
    }

    static constexpr int kPageSize = 8;

    BookBloc(BookRepository& repository, BookLocalDataSource& store, AudioLocalDataSource& audio,
             QString mediaType = QStringLiteral("book"), PageType pageType = PageType::none,
             QObject* parent = nullptr);
    // Takes the catalogue store and the audio store from the registry.
    explicit BookBloc(BookRepository& repository, QString mediaType = QStringLiteral("book"),
                      PageType pageType = PageType::none, QObject* parent = nullptr);

    // A new, independent machine for a page, with this machine's media type unless one is
    // given.
    std::unique_ptr<BookBloc> copyWith(PageType pageType,
                                       std::optional<QString> type = std::nullopt) const;
    // For pages: the copy belongs to the caller (QML collects it with the page).
    Q_INVOKABLE BookBloc* copyFor(int pageType, const QVariant& type = QVariant()) const;

    BookListModel* list() { return &list_; }
    QString search() const { return state().search; }
    SubmissionStatus status() const { return state().status; }
    QString error() const { return state().error; }
    QVariantMap book() const { return BookListModel::toVariantMap(state().book); }
    int sortingType() const { return sortingTypeToInt(state().sortingType); }
    bool isAscending() const { return state().isAscending; }
    bool downloaded() const { return state().downloaded; }
    QVariant type() const { return state().type ? QVariant(*state().type) : QVariant(); }
    PageType pageType() const { return pageType_; }
    int pageTypeValue() const { return static_cast<int>(pageType_); }
    QString mediaType() const { return mediaType_; }
    // The state's type when chosen, otherwise the machine's media type.
    QString effectiveType() const { return state().type.value_or(mediaType_); }

    Q_INVOKABLE void start() { add(book_event::Started{}); }
    Q_INVOKABLE void getPagination() { add(book_event::GetPagination{1}); }
    Q_INVOKABLE void selectSorting(int sortingType);
    Q_INVOKABLE void searchFor(const QString& text) { add(book_event::Search{text}); }
    Q_INVOKABLE void downloadedOrAll(bool value) { add(book_event::DownloadedOrAll{value}); }
    Q_INVOKABLE void changeType(const QString& type) { add(book_event::TypeChanged{type}); }
    // Selects a book of the shown list (or, failing that, of the catalogue) by id.
    Q_INVOKABLE void selectBook(qint64 id);
    Q_INVOKABLE void saveAsRead(qint64 id, const QJSValue& onSuccess, const QJSValue& onError);

signals:
    void bookChanged();

protected:
    QCoro::Task<> onEvent(BookEvent event) override;

private:
    void subscribe();
    QCoro::Task<> started();
    void recompute();
    void sortingSelected(SortingType sortingType);
    void bookmarkAction(qint64 id, bool value);
    QCoro::Task<> saveAsRead(book_event::SaveAsRead event);
    bool isDiscountPage() const { return pageType_ == PageType::discount; }

    BookRepository& repository_;
    BookLocalDataSource& store_;
    AudioLocalDataSource& audio_;
    const QString mediaType_;
    const PageType pageType_;
    BookListModel list_;
};
