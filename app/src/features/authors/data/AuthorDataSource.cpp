/*
 * Fetches the author list and turns it into models; a failed request is passed on unchanged as
 * Left.
 */
#include "features/authors/data/AuthorDataSource.h"

#include <exception>

#include "core/data/ApiService.h"
#include "features/books/data/RecordList.h"

QCoro::Task<Either<ServerFailure, QList<AuthorModel>>> AuthorDataSource::getAuthors() {
    const auto answer = co_await api_.get(kAuthorsPath);
    if (answer.isLeft())
        co_return Left(answer.left());
    try {
        co_return Right(RecordList::readItems<AuthorModel>(answer.right(), "author answer",
                                                           &AuthorModel::fromMap));
    } catch (const std::exception& error) {
        // The request itself succeeded here, so an answer that cannot be read is logged separately
        // and returned as a failure instead of an exception.
        const ServerFailure failure = ServerFailure::fromException(error);
        api_.logRejectedAnswer("GET", kAuthorsPath, failure);
        co_return Left(failure);
    }
}
