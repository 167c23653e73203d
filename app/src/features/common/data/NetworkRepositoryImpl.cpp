/*
 * Passes the network check on to the data source, with failures unchanged.
 */
#include "features/common/data/NetworkRepositoryImpl.h"

QCoro::Task<Either<Failure, NetworkType>> NetworkRepositoryImpl::checkIsTasIx() {
    co_return co_await dataSource_.checkIsTasIx();
}
