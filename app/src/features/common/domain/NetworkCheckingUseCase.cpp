/*
 * Runs the network check by handing it to the repository, result unchanged.
 */
#include "features/common/domain/NetworkCheckingUseCase.h"

QCoro::Task<Either<Failure, NetworkType>> NetworkCheckingUseCase::operator()() const {
    co_return co_await repository_->checkIsTasIx();
}
