/*
 * Asks once whether the title is purchased; repeating the question is left to the caller.
 */
#include "features/payments/domain/PurchaseUseCase.h"

#include "features/payments/data/PaymentsRepository.h"

QCoro::Task<Either<ServerFailure, std::optional<BookEntity>>> PurchaseUseCase::operator()(
    qint64 id) const {
    co_return co_await repository_->checkPayments(id);
}
