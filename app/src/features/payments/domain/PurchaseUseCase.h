#pragma once

#include <QCoro/QCoroTask>
#include <optional>

#include "core/errors/ServerFailure.h"
#include "features/books/domain/BookEntity.h"
#include "utils/Either.h"

class PaymentsRepository;

// One round of the payment check: the title as the server now sees it.
class PurchaseUseCase {
public:
    explicit PurchaseUseCase(PaymentsRepository& repository) : repository_(&repository) {}

    QCoro::Task<Either<ServerFailure, std::optional<BookEntity>>> operator()(qint64 id) const;

private:
    PaymentsRepository* repository_;
};
