/*
 * Fetches the order history and one title's purchase data through ApiService and turns the answers
 * into models. Both methods take the same path: a failed request is returned as it came, and an
 * exception thrown while parsing is converted to a ServerFailure, logged with its path and
 * returned as a Left. Callers therefore handle request and format errors in the same way.
 */
#include "features/payments/data/PaymentsRemoteDataSource.h"

#include <exception>

#include "core/data/ApiService.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/RecordList.h"

QCoro::Task<Either<ServerFailure, QList<PaymentModel>>> PaymentsRemoteDataSource::getPayments() {
    const auto answer = co_await api_.get(kOrderHistoryPath);
    if (answer.isLeft())
        co_return Left(answer.left());
    try {
        co_return Right(RecordList::readItems<PaymentModel>(answer.right(), "order history",
                                                            &PaymentModel::fromMap));
    } catch (const std::exception& error) {
        const ServerFailure failure = ServerFailure::fromException(error);
        api_.logRejectedAnswer("GET", kOrderHistoryPath, failure);
        co_return Left(failure);
    }
}

QCoro::Task<Either<ServerFailure, std::optional<BookModel>>>
PaymentsRemoteDataSource::checkPayments(qint64 id) {
    const QString path =
        QStringLiteral(
            "/v2/media?id=%1&fields=id,title,purchased,iscampaign,read,pricesum,old_price")
            .arg(id);
    const auto answer = co_await api_.get(path);
    if (answer.isLeft())
        co_return Left(answer.left());
    try {
        const QList<BookModel> items = BookRemoteDataSource::parseItems(answer.right());
        // An empty list is a successful answer without a title, not a failure; the payment check
        // relies on the difference, as it polls again after the first and stops after the second.
        if (items.isEmpty())
            co_return Right(std::optional<BookModel>());
        co_return Right(std::optional<BookModel>(items.first()));
    } catch (const std::exception& error) {
        const ServerFailure failure = ServerFailure::fromException(error);
        api_.logRejectedAnswer("GET", path, failure);
        co_return Left(failure);
    }
}
