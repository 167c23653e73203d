#pragma once

#include <QList>
#include <QString>

#include "core/enums/SubmissionStatus.h"
#include "features/reading/domain/BookContentEntity.h"
#include "features/reading/domain/BookmarkEntity.h"
#include "features/reading/domain/PageDataEntity.h"
#include "features/reading/domain/SectionEntity.h"

// What the open book file holds: its pages, contents, bookmarks and saved position, and the
// result of the in-book search. status is failure when the file cannot be read; error is then
// the translation key of the sentence that says why (the detail goes to the log). readOnly: the
// book is read, but its position and bookmarks cannot be saved.
struct ReadingState {
    SubmissionStatus status = SubmissionStatus::initial;
    QList<SectionEntity> sections;
    QList<BookContentEntity> contents;
    QList<BookContentEntity> searchResult;
    QList<BookmarkEntity> bookmarks;
    QString query;
    PageDataEntity pageData;
    QString error;
    bool readOnly = false;

    bool operator==(const ReadingState&) const = default;
};
