/*
 * Compares and copies catalogue entries and works out discounts from their price texts. Both
 * public price readers use one parser, so a text refused by isPrice is one that priceValue counts
 * as 0.
 */
#include "features/books/domain/BookEntity.h"

#include <cmath>
#include <optional>

bool BookEntity::operator==(const BookEntity& other) const {
    // Each field takes part. A new field must be added here as well, or BookBloc will not notice
    // when only that field changes.
    return id == other.id && authorId == other.authorId && categoryId == other.categoryId &&
           read == other.read && author == other.author && lang == other.lang &&
           mtype == other.mtype && image == other.image && thumb == other.thumb &&
           updated == other.updated && entered == other.entered && title == other.title &&
           friendlyUrl == other.friendlyUrl && description == other.description &&
           contents == other.contents && iscampaign == other.iscampaign &&
           oldPrice == other.oldPrice && pricesum == other.pricesum &&
           purchased == other.purchased && releaseDate == other.releaseDate &&
           isFavorite == other.isFavorite && downloaded == other.downloaded;
}

BookEntity BookEntity::copyWith(std::optional<bool> newRead, std::optional<qint64> newPurchased,
                                std::optional<bool> newIsFavorite,
                                std::optional<bool> newDownloaded) const {
    BookEntity copy = *this;
    // An absent argument keeps the old value, while a given false or 0 is a change and is stored.
    if (newRead)
        copy.read = *newRead;
    if (newPurchased)
        copy.purchased = *newPurchased;
    if (newIsFavorite)
        copy.isFavorite = *newIsFavorite;
    if (newDownloaded)
        copy.downloaded = *newDownloaded;
    return copy;
}

namespace {

// The price in a text, read once; white space around it is ignored, "inf" and "nan" are no
// prices.
std::optional<double> parsePrice(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

double BookEntity::priceValue(const QString& text) {
    return parsePrice(text).value_or(0.0);
}

bool BookEntity::isPrice(const QString& text) {
    return parsePrice(text).has_value();
}

bool BookEntity::hasDiscount() const {
    if (oldPrice.isEmpty())
        return false;
    // Strictly greater, so equal prices are no discount.
    return priceValue(oldPrice) > priceValue(pricesum);
}

int BookEntity::getDiscountPercent() const {
    if (!hasDiscount())
        return 0;
    const double old = priceValue(oldPrice);
    // A small discount can truncate to 0: with 10000 and 9999 the result is 0.01 percent, so
    // hasDiscount is true while this returns 0.
    return static_cast<int>((old - priceValue(pricesum)) / old * 100.0);
}
