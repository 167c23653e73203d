/*
 * Serves the book lists from the local box, with filtering, sorting and paging done in memory.
 * Every read goes through entries(), a cached list of books with precomputed search, name and
 * price keys, which is rebuilt on the first read after the box reports a change. Writes go to the
 * box and never touch that cache directly. Selection and sorting work on pointers into the cache,
 * and toList() copies the books out before anything is returned to a caller.
 */
#include "features/common/data/BookLocalDataSource.h"

#include <algorithm>

#include "core/LogCategories.h"
#include "core/errors/ErrorHooks.h"
#include "core/storage/AppPref.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/books/domain/TitleMatch.h"
#include "utils/FileService.h"
#include "utils/Translate.h"

namespace {

const QString kSkippedLang = QStringLiteral("qq");
const QString kBook = QStringLiteral("book");
const QString kAudiobook = QStringLiteral("audiobook");

bool typeMatches(const BookEntity& book, const QString& type) {
    // An empty type stands for every type.
    return type.isEmpty() || book.mtype == type;
}

}  // namespace

BookLocalDataSource::BookLocalDataSource(Box<BookModel>& box, AudioLocalDataSource& audio,
                                         QObject* parent)
    : QObject(parent), box_(box), audio_(audio) {
    connect(&box_, &BoxBase::changed, this, [this] {
        // Marked stale before the signal, so a slot that reads a list at once gets the new
        // contents.
        stale_ = true;
        emit boxChanged();
    });
}

QCoro::Task<> BookLocalDataSource::putAll(QList<BookModel> list) {
    std::vector<std::pair<BoxKey, BookModel>> entries;
    entries.reserve(static_cast<std::size_t>(list.size()));
    // Maps a book id to its index in entries. For ids 5, 7, 5 the result holds 5 and 7, with 5
    // carrying the later record in the first one's place.
    QHash<qint64, std::size_t> position;
    for (BookModel& book : list) {
        // Skipped before duplicates are resolved, so such a record never replaces another one with
        // the same id.
        if (book.lang == kSkippedLang)
            continue;
        const auto found = position.constFind(book.id);
        if (found != position.constEnd()) {
            entries[*found].second = std::move(book);
            continue;
        }
        position.insert(book.id, entries.size());
        entries.emplace_back(book.id, std::move(book));
    }
    std::vector<std::pair<BoxKey, BookModel>> writes;
    writes.reserve(entries.size());
    for (auto& [key, book] : entries) {
        const std::optional<BookModel> stored = box_.get(key);
        // The favourite and downloaded marks of the stored record win over those of the incoming
        // one, so a refresh does not lose them.
        if (stored && (stored->isFavorite || stored->downloaded)) {
            book.isFavorite = stored->isFavorite;
            book.downloaded = stored->downloaded;
        }
        // A record the box already holds as it is would be rewritten unchanged.
        if (!stored || !(*stored == book))
            writes.emplace_back(std::move(key), std::move(book));
    }
    // Counted here because the vector is moved away on the next line.
    const qsizetype written = static_cast<qsizetype>(writes.size());
    co_await box_.putAll(std::move(writes));
    qCInfo(lcCatalogue) << "catalogue stored:" << box_.size() << "titles," << written << "written";
    // Sent even when nothing was written, so listeners learn that the refresh has been stored.
    emit changed(true);
}

std::optional<BookEntity> BookLocalDataSource::getBookById(qint64 id) const {
    const std::optional<BookModel> stored = box_.get(id);
    if (!stored)
        return std::nullopt;
    return BookEntity(*stored);
}

QList<BookEntity> BookLocalDataSource::all() const {
    QList<BookEntity> list;
    list.reserve(static_cast<qsizetype>(entries().size()));
    for (const Entry& entry : entries())
        list.append(entry.book);
    return list;
}

// Reads the stored record, lets the callback build a changed copy and puts that back under the
// same id. The result is false, and nothing is written, when the box has no such book; callers use
// it to decide whether to signal.
QCoro::Task<bool> BookLocalDataSource::rewrite(
    qint64 id, const std::function<BookEntity(const BookEntity&)>& change) {
    const std::optional<BookModel> stored = box_.get(id);
    if (!stored)
        co_return false;
    co_await box_.put(id, BookModel(change(*stored)));
    co_return true;
}

QCoro::Task<> BookLocalDataSource::purchased(qint64 id) {
    const bool rewritten =
        co_await rewrite(id, [](const BookEntity& book) { return book.copyWith({}, 1); });
    if (rewritten)
        emit changed(true);
}

// Sends neither changed nor favoriteChanged; listeners hear of it only through the box's own
// change signal.
QCoro::Task<> BookLocalDataSource::saveAsRead(qint64 id) {
    co_await rewrite(id, [](const BookEntity& book) { return book.copyWith(true); });
}

QCoro::Task<> BookLocalDataSource::addToFavorite(qint64 id) {
    const bool rewritten =
        co_await rewrite(id, [](const BookEntity& book) { return book.copyWith({}, {}, true); });
    // A bookmark has its own signal with the id and new value, so listeners can update one book
    // instead of reloading a list.
    if (rewritten)
        emit favoriteChanged(BookmarkActionEntity{id, true});
}

QCoro::Task<> BookLocalDataSource::removeFromFavorite(qint64 id) {
    const bool rewritten =
        co_await rewrite(id, [](const BookEntity& book) { return book.copyWith({}, {}, false); });
    if (rewritten)
        emit favoriteChanged(BookmarkActionEntity{id, false});
}

QCoro::Task<> BookLocalDataSource::addToDownloads(qint64 id) {
    co_await rewrite(id, [](const BookEntity& book) { return book.copyWith({}, {}, {}, true); });
}

void BookLocalDataSource::setFavorite(qint64 id, bool value) {
    // Started here, finished by the store; a write that fails goes to the error reporter.
    [](BookLocalDataSource* self, qint64 id, bool value) -> QCoro::Task<> {
        // Nobody awaits this task, so an exception has to be caught here to be noticed.
        try {
            if (value)
                co_await self->addToFavorite(id);
            else
                co_await self->removeFromFavorite(id);
        } catch (const std::exception& error) {
            ErrorHooks::reportAsyncError(QString::fromUtf8(error.what()));
        }
    }(this, id, value);
}

// Caches the keys per book id and recomputes them only when the title differs from the one they
// were made from. The reference points into the cache, where a later insertion may move it, so
// copy the keys before asking for another book's.
const BookLocalDataSource::TitleKeys& BookLocalDataSource::keysOf(const BookEntity& book) const {
    auto found = titleKeys_.find(book.id);
    if (found == titleKeys_.end() || found->title != book.title) {
        const QString latin = Translate::toLatin(book.title);
        found =
            titleKeys_.insert(book.id, TitleKeys{book.title, TitleMatch::key(book.title), latin});
    }
    return *found;
}

const std::vector<BookLocalDataSource::Entry>& BookLocalDataSource::entries() const {
    if (!stale_)
        return entries_;
    // Built aside and swapped in at the end, so an exception halfway leaves the old list and the
    // stale mark in place. The rebuild invalidates every Entry pointer handed out earlier.
    std::vector<Entry> next;
    next.reserve(static_cast<std::size_t>(box_.size()));
    for (BookModel& book : box_.values()) {
        const TitleKeys& keys = keysOf(book);
        // Price and discount are worked out before the book is moved into its entry.
        const double price = BookEntity::priceValue(book.pricesum);
        const bool discount = book.hasDiscount();
        next.push_back(Entry{std::move(book), keys.matchKey, keys.nameKey, price, discount});
    }
    entries_ = std::move(next);
    stale_ = false;
    return entries_;
}

// Collects the entries that pass every test, in cache order. The flag depends on the filter: for
// shopping it keeps discounted titles only, for bought books those whose files are present. The
// pointers hold only until the cache is next rebuilt, so callers must copy the books before any
// write.
std::vector<const BookLocalDataSource::Entry*> BookLocalDataSource::select(
    Filter filter, bool flag, const QString& search, const QString& type) const {
    const bool onlyFeatured = AppPref::getBool(AppPref::kOnlySarvoz);
    // Titles and query go through the same key function, which makes them comparable; it is run
    // once here, not for each book.
    const QString query = TitleMatch::key(search);
    const bool checkDownloads = filter == Filter::bought && flag;
    // The set of books with tracks is fetched once, and only when the loop will consult it.
    const QSet<qint64> withTracks =
        checkDownloads && type == kAudiobook ? audio_.bookIdsWithTracks() : QSet<qint64>();

    std::vector<const Entry*> selected;
    for (const Entry& entry : entries()) {
        const BookEntity& book = entry.book;
        if (onlyFeatured && book.authorId != kFeaturedAuthorId)
            continue;
        if (filter == Filter::shopping) {
            // A title without a price text is not offered for sale.
            if (book.isPurchased() || book.pricesum.isEmpty())
                continue;
            if (flag && !entry.discount)  // discounted titles only
                continue;
        } else if (!book.isPurchased()) {
            continue;
        }
        if (!typeMatches(book, type) || !TitleMatch::keyMatches(entry.matchKey, query))
            continue;
        // Presence is checked on the files, not on the record's downloaded mark. It comes after
        // the cheaper tests, and a type that is neither of the two named ones gets no such check.
        if (checkDownloads && type == kBook && !FileService::instance().hasBookFile(book.id))
            continue;
        if (checkDownloads && type == kAudiobook && !withTracks.contains(book.id))
            continue;
        selected.push_back(&entry);
    }
    return selected;
}

QList<BookEntity> BookLocalDataSource::getShoppingBooks(bool discounted, const QString& search,
                                                        const QString& type) const {
    return toList(select(Filter::shopping, discounted, search, type));
}

QList<BookEntity> BookLocalDataSource::getBoughtBooks(bool hasDownloaded, const QString& search,
                                                      const QString& type) const {
    return toList(select(Filter::bought, hasDownloaded, search, type));
}

// Sorts the pointers in place and stably. Descending order swaps the comparison's arguments
// instead of reversing the result, so equal books keep their order: prices 10, 20a, 20b become
// 20a, 20b, 10, not 20b, 20a, 10.
void BookLocalDataSource::sortEntries(std::vector<const Entry*>& list, bool isAscending,
                                      std::optional<SortingType> sortingType) const {
    auto sortBy = [&list, isAscending](auto less) {
        if (isAscending)
            std::stable_sort(list.begin(), list.end(), less);
        else
            std::stable_sort(list.begin(), list.end(),
                             [&less](const Entry* a, const Entry* b) { return less(b, a); });
    };
    // No sorting type means by date.
    switch (sortingType.value_or(SortingType::byDate)) {
        case SortingType::byDate:
            sortBy(
                [](const Entry* a, const Entry* b) { return a->book.updated < b->book.updated; });
            break;
        case SortingType::byName:
            sortBy([](const Entry* a, const Entry* b) { return a->nameKey < b->nameKey; });
            break;
        case SortingType::byPrice:
            sortBy([](const Entry* a, const Entry* b) { return a->price < b->price; });
            break;
    }
}

void BookLocalDataSource::sortBooks(QList<BookEntity>& list, bool isAscending,
                                    std::optional<SortingType> sortingType) const {
    // Gives a list from outside the cache temporary entries, so that it is sorted by the same
    // rules as the cached ones. The discount field is just set to false, since sorting does not
    // read it.
    std::vector<Entry> keyed;
    keyed.reserve(static_cast<std::size_t>(list.size()));
    for (const BookEntity& book : list) {
        const TitleKeys& keys = keysOf(book);
        keyed.push_back(
            Entry{book, keys.matchKey, keys.nameKey, BookEntity::priceValue(book.pricesum), false});
    }
    std::vector<const Entry*> order;
    order.reserve(keyed.size());
    // Pointers are taken only after the vector is filled, when it can no longer reallocate.
    for (const Entry& entry : keyed)
        order.push_back(&entry);
    sortEntries(order, isAscending, sortingType);
    list = toList(order);
}

PaginationEntity<BookEntity> BookLocalDataSource::getBooksPagination(
    int pageSize, bool owned, const QString& type, const ListOptions& options) const {
    // Only the option that belongs to the chosen side is used: hasDownloaded for owned books,
    // discounted for the shop. The whole list is filtered and sorted before it is split into
    // pages, so the order runs on from page to page.
    std::vector<const Entry*> list =
        owned ? select(Filter::bought, options.hasDownloaded, options.search, type)
              : select(Filter::shopping, options.discounted, options.search, type);
    sortEntries(list, options.isAscending, options.sortingType);
    return PaginationEntity<BookEntity>::ofList(toList(list), pageSize);
}

QList<BookEntity> BookLocalDataSource::getBooksByAuthor(qint64 authorId, const QString& search,
                                                        const QString& type) const {
    QList<BookEntity> list;
    for (const Entry& entry : entries()) {
        // The type must be equal here; unlike in select(), an empty one does not stand for all
        // types.
        if (entry.book.authorId == authorId && entry.book.mtype == type &&
            (search.isEmpty() || entry.matchKey.contains(search))) {
            list.append(entry.book);
        }
    }
    return list;
}

// Takes the author's books of every type, bought or not, in cache order.
QList<BookEntity> BookLocalDataSource::getAllBooksByAuthor(qint64 authorId) const {
    QList<BookEntity> list;
    for (const Entry& entry : entries()) {
        if (entry.book.authorId == authorId)
            list.append(entry.book);
    }
    return list;
}

QList<BookEntity> BookLocalDataSource::getMyReadBooks() const {
    QList<BookEntity> list;
    for (const Entry& entry : entries()) {
        if (entry.book.read)
            list.append(entry.book);
    }
    return list;
}

QList<BookEntity> BookLocalDataSource::getFavoriteBooks() const {
    QList<BookEntity> list;
    for (const Entry& entry : entries()) {
        if (entry.book.isFavorite)
            list.append(entry.book);
    }
    return list;
}

// Copies the books, so the result stays valid after the entries it came from are rebuilt or
// destroyed.
QList<BookEntity> BookLocalDataSource::toList(const std::vector<const Entry*>& list) {
    QList<BookEntity> books;
    books.reserve(static_cast<qsizetype>(list.size()));
    for (const Entry* entry : list)
        books.append(entry->book);
    return books;
}
