/*
 * Converts box keys to and from CBOR and orders them, keeping integers and texts apart throughout,
 * so 17 and "17" are different keys.
 */
#include "core/storage/BoxKey.h"

QCborValue BoxKey::toCbor() const {
    if (isInt())
        return QCborValue(toInt());
    return QCborValue(toText());
}

std::optional<BoxKey> BoxKey::fromCbor(const QCborValue& value) {
    if (value.isInteger())
        return BoxKey(value.toInteger());
    if (value.isString())
        return BoxKey(value.toString());
    return std::nullopt;
}

QString BoxKey::describe() const {
    if (isInt())
        return QString::number(toInt());
    return QLatin1Char('"') + toText() + QLatin1Char('"');
}

std::strong_ordering BoxKey::operator<=>(const BoxKey& other) const {
    if (isInt() != other.isInt())
        return isInt() ? std::strong_ordering::less : std::strong_ordering::greater;
    if (isInt())
        return toInt() <=> other.toInt();
    // Texts compare by character code, not by numeric value or locale: the keys 9, 10, "10" and
    // "9" are already in order.
    const int order = toText().compare(other.toText());
    if (order < 0)
        return std::strong_ordering::less;
    if (order > 0)
        return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}
