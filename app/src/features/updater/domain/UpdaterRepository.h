/*
 * Lets the use case ask for the version file without knowing the data source behind it.
 */
#pragma once

#include <QCoro/QCoroTask>

#include "core/errors/ServerFailure.h"
#include "features/updater/domain/UpdaterEntity.h"
#include "utils/Either.h"

// Where the version file comes from.
class UpdaterRepository {
public:
    virtual ~UpdaterRepository() = default;
    virtual QCoro::Task<Either<Failure, UpdaterEntity>> getVersion() = 0;
};
