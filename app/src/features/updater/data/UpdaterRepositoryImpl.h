#pragma once

#include "features/updater/domain/UpdaterRepository.h"

class UpdaterDatasourceImpl;

// Forwards to the web site's version file unchanged.
class UpdaterRepositoryImpl : public UpdaterRepository {
public:
    explicit UpdaterRepositoryImpl(UpdaterDatasourceImpl& dataSource) : dataSource_(dataSource) {}

    QCoro::Task<Either<Failure, UpdaterEntity>> getVersion() override;

private:
    UpdaterDatasourceImpl& dataSource_;
};
