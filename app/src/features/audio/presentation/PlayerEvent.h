#pragma once

#include <QList>
#include <variant>

#include "features/audio/domain/AudioItemEntity.h"
#include "features/audio/domain/PlayerStatus.h"
#include "features/audio/domain/RepeatOptions.h"
#include "features/books/domain/BookEntity.h"

namespace player_event {

// Plays a downloaded track from its start.
struct Started {
    AudioItemEntity track;
};
// Prepares the first track of an opened audiobook without playing it.
struct Initial {
    AudioItemEntity track;
};
struct PlayAndPause {};
// A position report of the playback service, in whole seconds.
struct ChangeDuration {
    qint64 seconds = 0;
};
struct SeekTo {
    qint64 seconds = 0;
};
// Stops playback and empties the player.
struct Stop {};
struct StatusChanged {
    PlayerStatus status = PlayerStatus::initial;
};
struct Next {};
struct Prev {};
// The playlist and its audiobook.
struct SetAudios {
    QList<AudioItemEntity> audios;
    BookEntity book;
};
struct RepeatOptionChanged {
    RepeatOptions option = RepeatOptions::untilAudioBookFinished;
};
struct PlaybackRateChanged {
    double rate = 1.0;
};

}  // namespace player_event

using PlayerEvent =
    std::variant<player_event::Started, player_event::Initial, player_event::PlayAndPause,
                 player_event::ChangeDuration, player_event::SeekTo, player_event::Stop,
                 player_event::StatusChanged, player_event::Next, player_event::Prev,
                 player_event::SetAudios, player_event::RepeatOptionChanged,
                 player_event::PlaybackRateChanged>;
