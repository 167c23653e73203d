#pragma once

#include <QList>
#include <QString>

#include "core/enums/SubmissionStatus.h"
#include "features/reading/domain/BookContentEntity.h"
#include "features/reading/domain/BookmarkEntity.h"
#include "features/reading/domain/PageDataEntity.h"
#include "features/reading/domain/SectionEntity.h"

// What the open book file holds: its pages, contents, bookmarks and saved position, and the
// result of the in-book search. status is failure (with error) when the file cannot be read.
struct ReadingState {
    SubmissionStatus status = SubmissionStatus::initial;
    QList<SectionEntity> sections;
    QList<BookContentEntity> contents;
    QList<BookContentEntity> searchResult;
    QList<BookmarkEntity> bookmarks;
    QString query;
    PageDataEntity pageData;
    QString error;

    bool operator==(const ReadingState&) const = default;
};
