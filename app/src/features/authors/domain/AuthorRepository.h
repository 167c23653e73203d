/*
 * Lets the authors page load its list through a coroutine that yields either a server failure or
 * the authors, whatever source lies behind it.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "core/errors/ServerFailure.h"
#include "features/authors/domain/AuthorEntity.h"
#include "utils/Either.h"

// Where the author list comes from.
class AuthorRepository {
public:
    virtual ~AuthorRepository() = default;
    virtual QCoro::Task<Either<ServerFailure, QList<AuthorEntity>>> getAuthors() = 0;
};
