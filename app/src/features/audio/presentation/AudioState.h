#pragma once

#include <QList>
#include <QString>

#include "core/enums/SubmissionStatus.h"
#include "features/audio/data/AudioModel.h"
#include "features/audio/domain/AudioItemEntity.h"
#include "features/audio/domain/SectionType.h"
#include "features/books/domain/BookEntity.h"

// The audiobook open in the details page: its tracks, the track search and the state of the
// last load and of the last file deletion.
struct AudioState {
    SubmissionStatus status = SubmissionStatus::initial;
    AudioModel audio;  // as fetched from the server (only set when fetched)
    QString error;
    BookEntity book;  // the catalogue entry that was opened
    QList<AudioItemEntity> audios;
    QList<AudioItemEntity> searchingResult;
    SectionType sectionType = SectionType::sections;
    QString query;
    SubmissionStatus fileStatus = SubmissionStatus::initial;

    bool operator==(const AudioState&) const = default;
};
