#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "core/errors/ServerFailure.h"
#include "features/authors/data/AuthorModel.h"
#include "utils/Either.h"

class ApiService;

// The shop's author list, at most 1000 authors in one request.
class AuthorDataSource {
public:
    static inline const QString kAuthorsPath = QStringLiteral("/v2/author?limit=1000");

    explicit AuthorDataSource(ApiService& api) : api_(api) {}

    // In server order; an author that cannot be read is left out (RecordList).
    QCoro::Task<Either<ServerFailure, QList<AuthorModel>>> getAuthors();

private:
    ApiService& api_;
};
