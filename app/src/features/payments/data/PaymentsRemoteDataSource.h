#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

#include "core/errors/ServerFailure.h"
#include "features/books/data/BookModel.h"
#include "features/payments/data/PaymentModel.h"
#include "utils/Either.h"

class ApiService;

// The order history and the purchase check of one title.
class PaymentsRemoteDataSource {
public:
    static inline const QString kOrderHistoryPath = QStringLiteral("/v2/user/order-history");

    explicit PaymentsRemoteDataSource(ApiService& api) : api_(api) {}

    // In server order; an order that cannot be read is left out (RecordList).
    QCoro::Task<Either<ServerFailure, QList<PaymentModel>>> getPayments();
    // The title as the server sees it for the signed-in user; nothing when the server does
    // not list it.
    QCoro::Task<Either<ServerFailure, std::optional<BookModel>>> checkPayments(qint64 id);

private:
    ApiService& api_;
};
