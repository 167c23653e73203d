#include "features/books/data/BookRemoteDataSource.h"

#include <QUrl>
#include <exception>

#include "core/data/ApiService.h"
#include "features/books/data/JsonField.h"
#include "features/books/data/RecordFormatError.h"

QList<BookModel> BookRemoteDataSource::parseItems(const nlohmann::ordered_json& body) {
    const auto& map = JsonField::object(body, "media answer");
    const auto* items = JsonField::list(map, "items", "media answer");
    if (!items)
        throw RecordFormatError(QStringLiteral("media answer: \"items\" is missing"));
    QList<BookModel> books;
    books.reserve(static_cast<qsizetype>(items->size()));
    for (const auto& item : *items)
        books.append(BookModel::fromMap(item));
    return books;
}

QCoro::Task<Either<ServerFailure, QList<BookModel>>> BookRemoteDataSource::getBooks(QString type) {
    const QString path = kMediaPath + QString::fromLatin1(QUrl::toPercentEncoding(type));
    const auto answer = co_await api_.get(path);
    if (answer.isLeft())
        co_return Left(answer.left());
    try {
        co_return Right(parseItems(answer.right()));
    } catch (const std::exception& error) {
        const ServerFailure failure = ServerFailure::fromException(error);
        api_.logRejectedAnswer("GET", path, failure);
        co_return Left(failure);
    }
}

QCoro::Task<Either<ServerFailure, bool>> BookRemoteDataSource::saveAsRead(qint64 id) {
    const auto answer = co_await api_.get(QStringLiteral("/v1/user/read/%1").arg(id));
    if (answer.isLeft())
        co_return Left(answer.left());
    co_return Right(true);
}

QCoro::Task<Either<ServerFailure, BookItemModel>> BookRemoteDataSource::getDownloadData(qint64 id) {
    const auto answer = co_await api_.get(QStringLiteral("/v2/download/%1").arg(id));
    if (answer.isLeft())
        co_return Left(answer.left());
    try {
        co_return Right(BookItemModel::fromResponse(answer.right()));
    } catch (const std::exception& error) {
        co_return Left(ServerFailure::fromException(error));
    }
}
