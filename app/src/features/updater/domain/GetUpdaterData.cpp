/*
 * Runs the use case by awaiting the repository's request for the file.
 */
#include "features/updater/domain/GetUpdaterData.h"

#include "features/updater/domain/UpdaterRepository.h"

QCoro::Task<Either<Failure, UpdaterEntity>> GetUpdaterData::operator()() const {
    co_return co_await repository_->getVersion();
}
