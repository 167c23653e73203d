#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

#include "features/books/domain/BookEntity.h"

// A book list for QML views. Texts are converted to the interface script when a row is drawn,
// so a long list costs nothing until it scrolls into view; a change of the interface language
// announces every row's texts as changed, so the shown rows are redrawn in the new script.
class BookListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list belongs to the state machine that fills it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,  // converted to the interface script
        AuthorRole,
        DescriptionRole,
        ContentsRole,
        ImageRole,
        LangRole,
        MtypeRole,
        PricesumRole,
        PriceValidRole,  // the price reads as a number (an unreadable one is not shown)
        OldPriceRole,
        HasDiscountRole,
        DiscountPercentRole,
        PurchasedRole,
        IsFavoriteRole,
        ReadRole,
    };
    Q_ENUM(Role)

    explicit BookListModel(QObject* parent = nullptr);

    // Same ids in the same order: only the changed rows are announced. A list that only drops
    // rows (a narrower search) or only adds rows (a wider one) removes or inserts them, so a view
    // keeps the tiles of the rows that stay; any other list resets the model.
    void setBooks(const QList<BookEntity>& books);
    const QList<BookEntity>& books() const { return books_; }

    int count() const { return static_cast<int>(books_.size()); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One row as a map of the role names, for dialogs that show a single book.
    Q_INVOKABLE QVariantMap get(int row) const;
    static QVariantMap toVariantMap(const BookEntity& book);

signals:
    void countChanged();

private:
    void scriptChanged();
    static QVariant value(const BookEntity& book, int role);
    static const QHash<int, QByteArray>& roles();
    bool sameIds(const QList<BookEntity>& books) const;
    bool removeMissing(const QList<BookEntity>& books);
    bool insertNew(const QList<BookEntity>& books);

    QList<BookEntity> books_;
};
