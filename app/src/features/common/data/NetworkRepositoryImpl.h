/*
 * Implements the domain's network check on top of a data source. It keeps only a reference, so the
 * data source must outlive the repository.
 */
#pragma once

#include "features/common/data/NetworkDataSource.h"
#include "features/common/domain/NetworkRepository.h"

class NetworkRepositoryImpl : public NetworkRepository {
public:
    explicit NetworkRepositoryImpl(NetworkDataSource& dataSource) : dataSource_(dataSource) {}

    QCoro::Task<Either<Failure, NetworkType>> checkIsTasIx() override;

private:
    NetworkDataSource& dataSource_;
};
