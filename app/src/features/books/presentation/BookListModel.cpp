/*
 * Brings the rows shown by a view to a new list with the smallest announcement that fits:
 * removals, insertions, or a reset when neither describes the change. setBooks tries these in turn
 * and then announces the rows whose record differs. Rows are matched by id alone, and
 * removeMissing and insertNew change nothing when they return false, so the next attempt starts
 * from the old list. Reading goes through value(), which serves both the delegates' roles and the
 * maps given to dialogs.
 */
#include "features/books/presentation/BookListModel.h"

#include <algorithm>

#include "core/extensions/StringExtension.h"
#include "utils/Localization.h"

BookListModel::BookListModel(QObject* parent) : QAbstractListModel(parent) {
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &BookListModel::scriptChanged);
}

// The records do not change with the language, only their converted texts, so just the four text
// roles are announced. An empty list has no last row to name and is left out.
void BookListModel::scriptChanged() {
    if (books_.isEmpty())
        return;
    emit dataChanged(index(0), index(count() - 1),
                     {TitleRole, AuthorRole, DescriptionRole, ContentsRole});
}

void BookListModel::setBooks(const QList<BookEntity>& books) {
    const int oldCount = count();
    // The order matters: each step runs only if the one before returned false. A list that both
    // drops and adds ids, such as 1,2 becoming 2,3, fails all three and resets the model.
    if (!sameIds(books) && !removeMissing(books) && !insertNew(books)) {
        beginResetModel();
        books_ = books;
        endResetModel();
    }
    // The ids now match row by row; the rows whose record changed are announced.
    const QList<BookEntity> old = std::exchange(books_, books);
    // Rows just inserted or reset already hold the new record, so they compare equal here. What is
    // left are kept rows whose contents changed, such as a toggled favourite.
    for (qsizetype row = 0; row < books_.size(); ++row) {
        if (!(old[row] == books_[row]))
            emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
    }
    // Sent once, after all rows are in place, however many runs were removed or inserted.
    if (oldCount != count())
        emit countChanged();
}

// Walks the shown rows with one cursor in `books`. Shown 1,2,3,4,5 and new 1,4 give gone = 1,2,4
// and kept = 2, which equals the new size, so the change is a pure removal. An empty `books`
// removes every row.
bool BookListModel::removeMissing(const QList<BookEntity>& books) {
    // The rows of the shown list that are not in `books`, when `books` keeps the others' order.
    QList<qsizetype> gone;
    qsizetype kept = 0;
    for (qsizetype row = 0; row < books_.size(); ++row) {
        if (kept < books.size() && books_[row].id == books[kept].id)
            ++kept;
        else
            gone.append(row);
    }
    // Some new id was not met in order, so the list was also extended or reordered. Nothing has
    // been removed yet.
    if (kept != books.size())
        return false;
    // From the end, a run of neighbouring rows at a time, so that earlier rows keep their index.
    for (qsizetype end = gone.size(); end > 0;) {
        // Widens the run while the row numbers are neighbours. With gone = 1,2,4 the first pass
        // removes row 4 and the second removes rows 1 to 2.
        qsizetype begin = end - 1;
        while (begin > 0 && gone[begin - 1] == gone[begin] - 1)
            --begin;
        const int first = static_cast<int>(gone[begin]);
        const int last = static_cast<int>(gone[end - 1]);
        // Views need the begin call before books_ changes and the end call after it, with exactly
        // the rows named here.
        beginRemoveRows(QModelIndex(), first, last);
        books_.remove(first, last - first + 1);
        endRemoveRows();
        end = begin;
    }
    return true;
}

// The mirror of removeMissing: the cursor runs over the shown rows. Shown 2,5 and new 1,2,3,4,5
// give added = 0,2,3. An empty shown list takes all of `books` as one insertion.
bool BookListModel::insertNew(const QList<BookEntity>& books) {
    // The rows of `books` that are not shown yet, when the shown rows keep their order in it.
    QList<qsizetype> added;
    qsizetype kept = 0;
    for (qsizetype row = 0; row < books.size(); ++row) {
        if (kept < books_.size() && books[row].id == books_[kept].id)
            ++kept;
        else
            added.append(row);
    }
    if (kept != books_.size())
        return false;
    // Goes from the front, because the numbers in `added` are positions in the finished list: once
    // row 0 is in, rows 2 to 3 land where they belong.
    for (qsizetype begin = 0; begin < added.size();) {
        qsizetype end = begin + 1;
        while (end < added.size() && added[end] == added[end - 1] + 1)
            ++end;
        const int first = static_cast<int>(added[begin]);
        const int last = static_cast<int>(added[end - 1]);
        beginInsertRows(QModelIndex(), first, last);
        // Makes room with blank records, then copies the real ones over them before the insertion
        // is announced as finished.
        books_.insert(first, last - first + 1, BookEntity());
        std::copy(books.begin() + first, books.begin() + last + 1, books_.begin() + first);
        endInsertRows();
        begin = end;
    }
    return true;
}

// Compares ids by position, so the same books in another order do not count as the same.
bool BookListModel::sameIds(const QList<BookEntity>& books) const {
    if (books.size() != books_.size())
        return false;
    for (qsizetype row = 0; row < books.size(); ++row) {
        if (books[row].id != books_[row].id)
            return false;
    }
    return true;
}

int BookListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant BookListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    return value(books_[index.row()], role);
}

// Texts are converted at each call and not stored, so a read after a language change gives the new
// script. An unknown role gives an invalid QVariant.
QVariant BookListModel::value(const BookEntity& book, int role) {
    switch (role) {
        case IdRole:
            return book.id;
        case TitleRole:
            return translate(book.title, book.lang);
        case AuthorRole:
            return translate(book.author, book.lang);
        case DescriptionRole:
            return translate(book.description, book.lang);
        case ContentsRole:
            return translate(book.contents, book.lang);
        case ImageRole:
            return book.image;
        case LangRole:
            return book.lang;
        case MtypeRole:
            return book.mtype;
        case PricesumRole:
            return book.pricesum;
        case PriceValidRole:
            return BookEntity::isPrice(book.pricesum);
        case OldPriceRole:
            return book.oldPrice;
        case HasDiscountRole:
            return book.hasDiscount();
        case DiscountPercentRole:
            return book.getDiscountPercent();
        case PurchasedRole:
            return book.isPurchased();
        case IsFavoriteRole:
            return book.isFavorite;
        case ReadRole:
            return book.read;
        default:
            return {};
    }
}

QHash<int, QByteArray> BookListModel::roleNames() const {
    return roles();
}

const QHash<int, QByteArray>& BookListModel::roles() {
    // Built once and shared by roleNames() and toVariantMap(), so a map's keys are the names that
    // delegates use.
    static const QHash<int, QByteArray> names{{IdRole, "bookId"},
                                              {TitleRole, "title"},
                                              {AuthorRole, "author"},
                                              {DescriptionRole, "description"},
                                              {ContentsRole, "contents"},
                                              {ImageRole, "image"},
                                              {LangRole, "lang"},
                                              {MtypeRole, "mtype"},
                                              {PricesumRole, "pricesum"},
                                              {PriceValidRole, "priceValid"},
                                              {OldPriceRole, "oldPrice"},
                                              {HasDiscountRole, "hasDiscount"},
                                              {DiscountPercentRole, "discountPercent"},
                                              {PurchasedRole, "purchased"},
                                              {IsFavoriteRole, "isFavorite"},
                                              {ReadRole, "read"}};
    return names;
}

QVariantMap BookListModel::get(int row) const {
    // QML may pass any number; a row outside the list gives an empty map.
    if (row < 0 || row >= count())
        return {};
    return toVariantMap(books_[row]);
}

// The map is a snapshot: its texts keep the script that was current when it was made.
QVariantMap BookListModel::toVariantMap(const BookEntity& book) {
    QVariantMap map;
    for (auto it = roles().constBegin(); it != roles().constEnd(); ++it)
        map.insert(QString::fromLatin1(it.value()), value(book, it.key()));
    return map;
}
