#pragma once

#include <QCborValue>
#include <QMetaType>
#include <QString>
#include <compare>
#include <concepts>
#include <optional>

// The key of a box record: a 64-bit integer or a text. Integer keys sort before text keys;
// integers ascend, texts in text order.
class BoxKey {
public:
    BoxKey() = default;
    template <std::integral I>
    requires(!std::same_as<I, bool>) BoxKey(I number) : number_(static_cast<qint64>(number)) {}
    BoxKey(const QString& text) : isText_(true), text_(text) {}
    BoxKey(const char* text) : isText_(true), text_(QString::fromUtf8(text)) {}

    bool isInt() const { return !isText_; }
    bool isText() const { return isText_; }
    // 0 for a text key.
    qint64 toInt() const { return number_; }
    // Empty for an integer key.
    const QString& toText() const { return text_; }

    // The form written to the box file.
    QCborValue toCbor() const;
    // The key from its written form; nothing when the value is neither an integer nor a text.
    static std::optional<BoxKey> fromCbor(const QCborValue& value);

    // For messages: 17 or "token".
    QString describe() const;

    bool operator==(const BoxKey& other) const = default;
    std::strong_ordering operator<=>(const BoxKey& other) const;

private:
    bool isText_ = false;
    qint64 number_ = 0;
    QString text_;
};

Q_DECLARE_METATYPE(BoxKey)
