#pragma once

#include <QString>
#include <optional>

// A catalogue entry: an e-book, an audiobook or an application. Immutable by convention:
// changes are made with copyWith. The empty record (id -1) is the "nothing selected" and
// "not found" value of the lists.
struct BookEntity {
    qint64 id = -1;
    qint64 authorId = -1;
    qint64 categoryId = -1;
    bool read = false;
    QString author;
    QString lang;
    QString mtype;
    QString image;
    QString thumb;
    QString updated;
    QString entered;
    QString title;
    QString friendlyUrl;
    QString description;
    QString contents;
    QString releaseDate;
    QString pricesum;
    QString oldPrice;
    bool iscampaign = false;
    qint64 purchased = 0;
    // Local facts, never sent by the server.
    bool isFavorite = false;
    bool downloaded = false;

    bool operator==(const BookEntity& other) const;

    BookEntity copyWith(std::optional<bool> read = std::nullopt,
                        std::optional<qint64> purchased = std::nullopt,
                        std::optional<bool> isFavorite = std::nullopt,
                        std::optional<bool> downloaded = std::nullopt) const;

    bool isPurchased() const { return purchased == 1; }
    // True when old_price is set and, read as a number, exceeds the current price.
    bool hasDiscount() const;
    // Whole percent, truncated: an old price of 30000 and a price of 19999 give 33.
    int getDiscountPercent() const;

    // A price text as a number; text that is not a number counts as 0.
    static double priceValue(const QString& text);
    // Whether a price text reads as a finite number.
    static bool isPrice(const QString& text);
};
