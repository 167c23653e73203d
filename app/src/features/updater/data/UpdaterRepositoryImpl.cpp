/*
 * Passes the data source's answer, success or failure, on to the caller.
 */
#include "features/updater/data/UpdaterRepositoryImpl.h"

#include "features/updater/data/UpdaterDatasourceImpl.h"

QCoro::Task<Either<Failure, UpdaterEntity>> UpdaterRepositoryImpl::getVersion() {
    co_return co_await dataSource_.getVersion();
}
