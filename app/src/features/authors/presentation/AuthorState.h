#pragma once

#include <QList>
#include <QString>

#include "core/enums/SubmissionStatus.h"
#include "features/authors/domain/AuthorEntity.h"
#include "features/books/domain/BookEntity.h"

// The author cards, the chosen author and all catalogue titles of that author.
struct AuthorState {
    AuthorEntity author;
    QList<AuthorEntity> authors;
    QList<BookEntity> books;
    QString error;
    SubmissionStatus status = SubmissionStatus::initial;

    bool operator==(const AuthorState&) const = default;
};
