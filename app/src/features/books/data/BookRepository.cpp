/*
 * Awaits the remote data source for each query, so a caller resumes only when the request has
 * ended. The data source is held by reference and must outlive pending calls.
 */
#include "features/books/data/BookRepository.h"

#include "features/books/data/BookRemoteDataSource.h"

QCoro::Task<Either<ServerFailure, QList<BookModel>>> BookRepository::getBooks(QString type) {
    co_return co_await remote_.getBooks(std::move(type));
}

QCoro::Task<Either<ServerFailure, bool>> BookRepository::saveAsRead(qint64 id) {
    co_return co_await remote_.saveAsRead(id);
}

QCoro::Task<Either<ServerFailure, BookItemModel>> BookRepository::getDownloadData(qint64 id) {
    co_return co_await remote_.getDownloadData(id);
}
