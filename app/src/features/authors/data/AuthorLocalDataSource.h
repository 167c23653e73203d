#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include "core/storage/Box.h"
#include "features/authors/data/AuthorModel.h"

// The stored author list (box "authors"), so the authors page fills at once.
class AuthorLocalDataSource {
public:
    explicit AuthorLocalDataSource(Box<AuthorModel>& box) : box_(box) {}
    // Over the box opened at start.
    AuthorLocalDataSource();

    // In ascending id order; with a search text only the names that match it (case and
    // script do not matter).
    QList<AuthorEntity> getAuthors(const QString& search = {}) const;
    // One batch; a later record with the same id wins; stored authors not in the list stay.
    QCoro::Task<> putAuthors(QList<AuthorEntity> authors);

private:
    Box<AuthorModel>& box_;
};
