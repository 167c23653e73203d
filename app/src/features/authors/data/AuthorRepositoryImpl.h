/*
 * Implements the author repository over a remote source held by reference, which must therefore
 * outlive this object and any getAuthors() still suspended.
 */
#pragma once

#include "features/authors/domain/AuthorRepository.h"

class AuthorDataSource;

// Forwards to the server's author list unchanged.
class AuthorRepositoryImpl : public AuthorRepository {
public:
    explicit AuthorRepositoryImpl(AuthorDataSource& remote) : remote_(remote) {}

    QCoro::Task<Either<ServerFailure, QList<AuthorEntity>>> getAuthors() override;

private:
    AuthorDataSource& remote_;
};
