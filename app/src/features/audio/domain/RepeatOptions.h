#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

namespace RepeatOptionsNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(RepeatOptions)
// What happens when a track ends, and the sleep timer; in the order the repeat menu shows them.
enum class RepeatOptions {
    untilAudioBookFinished,  // the next track; stop after the last one
    untilFinished,           // stop at the end of the current track
    min60,                   // like the default, and stop 60 minutes after the choice
    min30,
    min15,
    onlyOne,  // repeat the current track
};
Q_ENUM_NS(RepeatOptions)
}  // namespace RepeatOptionsNs

using RepeatOptionsNs::RepeatOptions;

inline constexpr RepeatOptions kAllRepeatOptions[] = {RepeatOptions::untilAudioBookFinished,
                                                      RepeatOptions::untilFinished,
                                                      RepeatOptions::min60,
                                                      RepeatOptions::min30,
                                                      RepeatOptions::min15,
                                                      RepeatOptions::onlyOne};

// The translation key of the option's label.
inline QString repeatOptionLabelKey(RepeatOptions option) {
    switch (option) {
        case RepeatOptions::untilAudioBookFinished:
            return QStringLiteral("player.loop_all");
        case RepeatOptions::untilFinished:
            return QStringLiteral("player.one_item");
        case RepeatOptions::min60:
            return QStringLiteral("player.minute60");
        case RepeatOptions::min30:
            return QStringLiteral("player.minute30");
        case RepeatOptions::min15:
            return QStringLiteral("player.minute15");
        case RepeatOptions::onlyOne:
            return QStringLiteral("player.loop_one");
    }
    return {};
}

// How long after the choice a sleep option stops the player; nothing for the other options.
inline std::optional<std::chrono::seconds> sleepTimerOf(RepeatOptions option) {
    switch (option) {
        case RepeatOptions::min60:
            return std::chrono::seconds(3600);
        case RepeatOptions::min30:
            return std::chrono::seconds(1800);
        case RepeatOptions::min15:
            return std::chrono::seconds(900);
        default:
            return std::nullopt;
    }
}

inline std::optional<RepeatOptions> repeatOptionFromInt(int value) {
    if (value < 0 || value > static_cast<int>(RepeatOptions::onlyOne))
        return std::nullopt;
    return static_cast<RepeatOptions>(value);
}
