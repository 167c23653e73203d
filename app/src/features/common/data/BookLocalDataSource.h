#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/qml/EngineObjects.h"
#include "core/storage/Box.h"
#include "features/bookmarks/domain/BookmarkActionEntity.h"
#include "features/books/data/BookModel.h"
#include "features/books/domain/BookListOptions.h"
#include "features/books/domain/PaginationEntity.h"
#include "features/books/domain/SearchEntity.h"
#include "features/books/domain/SortingType.h"

class AudioLocalDataSource;

// The local copy of the whole catalogue (box "books"), the hub of every list. Server lists
// are merged into it; lists are computed from it by a full scan. It publishes three channels
// that never close: favourite changes, searches and catalogue changes.
//
// Store writes throw BoxStoreError when they cannot be made durable; the box is then as it
// was.
class BookLocalDataSource : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CatalogueStore)
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static BookLocalDataSource* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<BookLocalDataSource>(engine);
    }

    using ListOptions = BookListOptions;

    // The featured author, whose titles alone are listed while "only_sarvoz" is set.
    static constexpr qint64 kFeaturedAuthorId = 2;

    BookLocalDataSource(Box<BookModel>& box, AudioLocalDataSource& audio,
                        QObject* parent = nullptr);

    // Merges a server list: "qq" titles are skipped, a later duplicate id wins, the local
    // flags (isFavorite, downloaded) of stored records are carried over, nothing is deleted;
    // one batch; then true on the change channel.
    QCoro::Task<> putAll(QList<BookModel> list);

    std::optional<BookEntity> getBookById(qint64 id) const;
    bool isEmpty() const { return box_.isEmpty(); }
    // Every stored record, in key order.
    QList<BookEntity> all() const;

    // Flag setters; each does nothing for an id that is not stored.
    QCoro::Task<> purchased(qint64 id);  // then true on the change channel
    QCoro::Task<> saveAsRead(qint64 id);
    QCoro::Task<> addToFavorite(qint64 id);  // then the favourite channel
    QCoro::Task<> removeFromFavorite(qint64 id);
    QCoro::Task<> addToDownloads(qint64 id);  // no notification
    // The bookmark toggle of a tile.
    Q_INVOKABLE void setFavorite(qint64 id, bool value);

    // Relays a header search to the list screens.
    void search(const SearchEntity& message) { emit searched(message); }

    // Titles that can still be bought / that the user owns.
    QList<BookEntity> getShoppingBooks(bool discounted, const QString& search,
                                       const QString& type) const;
    QList<BookEntity> getBoughtBooks(bool hasDownloaded, const QString& search,
                                     const QString& type) const;
    // In place; an absent sorting type sorts by date.
    void sortBooks(QList<BookEntity>& list, bool isAscending,
                   std::optional<SortingType> sortingType) const;
    // The whole matching list, sorted, as one page: owned titles or titles for sale.
    PaginationEntity<BookEntity> getBooksPagination(int pageSize, bool owned, const QString& type,
                                                    const ListOptions& options = {}) const;

    // An author's titles of one media type, in store order; `search` is already in match
    // form (lower case, Latin script).
    QList<BookEntity> getBooksByAuthor(qint64 authorId, const QString& search = {},
                                       const QString& type = QStringLiteral("book")) const;
    // An author's titles of every media type.
    QList<BookEntity> getAllBooksByAuthor(qint64 authorId) const;

    QList<BookEntity> getMyReadBooks() const;
    QList<BookEntity> getFavoriteBooks() const;

signals:
    void favoriteChanged(const BookmarkActionEntity& action);
    void searched(const SearchEntity& message);
    void changed(bool value);
    // After every durable write to the box, whatever its cause.
    void boxChanged();

private:
    // A stored record with what the filters and sorts need, computed once per record.
    struct Entry {
        BookEntity book;
        QString matchKey;  // lower case, Latin script
        QString nameKey;   // Latin script
        double price = 0;
        bool discount = false;
    };
    struct TitleKeys {
        QString title;
        QString matchKey;
        QString nameKey;
    };
    enum class Filter { shopping, bought };

    const std::vector<Entry>& entries() const;
    const TitleKeys& keysOf(const BookEntity& book) const;
    std::vector<const Entry*> select(Filter filter, bool flag, const QString& search,
                                     const QString& type) const;
    void sortEntries(std::vector<const Entry*>& list, bool isAscending,
                     std::optional<SortingType> sortingType) const;
    static QList<BookEntity> toList(const std::vector<const Entry*>& list);
    QCoro::Task<bool> rewrite(qint64 id,
                              const std::function<BookEntity(const BookEntity&)>& change);

    Box<BookModel>& box_;
    AudioLocalDataSource& audio_;
    mutable std::vector<Entry> entries_;
    mutable bool stale_ = true;
    mutable QHash<qint64, TitleKeys> titleKeys_;
};
