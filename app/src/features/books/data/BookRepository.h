#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include "core/errors/ServerFailure.h"
#include "features/books/data/BookItemModel.h"
#include "features/books/data/BookModel.h"
#include "utils/Either.h"

class BookRemoteDataSource;

// The only way the list state machines reach the server; results pass through unchanged.
class BookRepository {
public:
    explicit BookRepository(BookRemoteDataSource& remote) : remote_(remote) {}

    QCoro::Task<Either<ServerFailure, QList<BookModel>>> getBooks(QString type = {});
    QCoro::Task<Either<ServerFailure, bool>> saveAsRead(qint64 id);
    QCoro::Task<Either<ServerFailure, BookItemModel>> getDownloadData(qint64 id);

private:
    BookRemoteDataSource& remote_;
};
