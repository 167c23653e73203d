#pragma once

#include <QList>
#include <QString>

#include "features/audio/domain/AudioItemEntity.h"
#include "features/audio/domain/PlayerStatus.h"
#include "features/audio/domain/RepeatOptions.h"
#include "features/books/domain/BookEntity.h"

// The player: the playlist, the track being played and where it is. Every emitted state is
// published, equal or not (position reports arrive several times a second).
struct PlayingState {
    static constexpr bool kAlwaysPublish = true;

    QString audioPath;  // the file being played
    PlayerStatus status = PlayerStatus::initial;
    qint64 currentDuration = 0;   // seconds
    qint64 totalDuration = 1;     // seconds: the track's length
    AudioItemEntity audioItem;    // the track being played
    AudioItemEntity initialItem;  // the track the details page prepared before anything plays
    BookEntity book;              // the audiobook of the playlist
    QList<AudioItemEntity> audioItems;
    int currentIndex = 0;  // of audioItem in audioItems
    RepeatOptions repeatOptions = RepeatOptions::untilAudioBookFinished;
    double playbackRate = 1.0;
};
