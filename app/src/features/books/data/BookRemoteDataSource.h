#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

#include "core/errors/ServerFailure.h"
#include "features/books/data/BookItemModel.h"
#include "features/books/data/BookModel.h"
#include "utils/Either.h"

class ApiService;

// The catalogue queries of the shop server.
class BookRemoteDataSource {
public:
    // The whole catalogue in one request, at most 1000 items, with a fixed field list. The
    // text is sent as it stands, blanks included.
    static inline const QString kMediaPath = QStringLiteral(
        "/v2/media?limit=1000&fields=id,lang,mtype,image,thumb,updated,entered,title,"
        "friendly_url,author,author_id,category_id,description,contents,read, purchased, "
        "pricesum, old_price&mtype=");

    explicit BookRemoteDataSource(ApiService& api) : api_(api) {}

    // The records in server order; a record that cannot be read is left out (RecordList).
    QCoro::Task<Either<ServerFailure, QList<BookModel>>> getBooks(QString type = {});
    // Marks the title as read for the signed-in user.
    QCoro::Task<Either<ServerFailure, bool>> saveAsRead(qint64 id);
    // Where the e-book's content file can be fetched: the first element of the answer's
    // "payload" list (all defaults when the list is empty).
    QCoro::Task<Either<ServerFailure, BookItemModel>> getDownloadData(qint64 id);

    // The "items" list of a media answer, each element read with BookModel::fromMap and those
    // that cannot be read left out; throws RecordFormatError when there is no usable list.
    static QList<BookModel> parseItems(const nlohmann::ordered_json& body);

private:
    ApiService& api_;
};
