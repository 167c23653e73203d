/*
 * Awaits the remote source and hands on either its failure or its authors, copied element by
 * element into a list of entities.
 */
#include "features/authors/data/AuthorRepositoryImpl.h"

#include "features/authors/data/AuthorDataSource.h"

QCoro::Task<Either<ServerFailure, QList<AuthorEntity>>> AuthorRepositoryImpl::getAuthors() {
    const auto answer = co_await remote_.getAuthors();
    if (answer.isLeft())
        co_return Left(answer.left());
    co_return Right(QList<AuthorEntity>(answer.right().cbegin(), answer.right().cend()));
}
