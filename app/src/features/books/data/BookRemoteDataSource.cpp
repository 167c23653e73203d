/*
 * Sends a GET request for each query and returns either a ServerFailure or the parsed value. A
 * failed request is handed on as it came. When the body of a catalogue or download answer cannot
 * be parsed, the exception is caught here, turned into a ServerFailure and logged with its path,
 * so callers check one Either and need no handler for parse errors.
 */
#include "features/books/data/BookRemoteDataSource.h"

#include <QUrl>
#include <exception>

#include "core/data/ApiService.h"
#include "features/books/data/RecordList.h"

QList<BookModel> BookRemoteDataSource::parseItems(const nlohmann::ordered_json& body) {
    return RecordList::readItems<BookModel>(body, "media answer", &BookModel::fromMap);
}

QCoro::Task<Either<ServerFailure, QList<BookModel>>> BookRemoteDataSource::getBooks(QString type) {
    // Encoding keeps a character such as & in the type from starting another query parameter:
    // "a&b" is sent as "a%26b".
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
    // The body is not looked at: an answer that is not a failure counts as marked.
    co_return Right(true);
}

QCoro::Task<Either<ServerFailure, BookItemModel>> BookRemoteDataSource::getDownloadData(qint64 id) {
    const QString path = QStringLiteral("/v2/download/%1").arg(id);
    const auto answer = co_await api_.get(path);
    if (answer.isLeft())
        co_return Left(answer.left());
    try {
        co_return Right(BookItemModel::fromResponse(answer.right()));
    } catch (const std::exception& error) {
        const ServerFailure failure = ServerFailure::fromException(error);
        api_.logRejectedAnswer("GET", path, failure);
        co_return Left(failure);
    }
}
