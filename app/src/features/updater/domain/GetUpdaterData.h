/*
 * Declares the callable that fetches the version file through a repository.
 */
#pragma once

#include <QCoro/QCoroTask>

#include "core/errors/ServerFailure.h"
#include "features/updater/domain/UpdaterEntity.h"
#include "utils/Either.h"

class UpdaterRepository;

// The version file of the shop's web site.
class GetUpdaterData {
public:
    explicit GetUpdaterData(UpdaterRepository& repository) : repository_(&repository) {}

    QCoro::Task<Either<Failure, UpdaterEntity>> operator()() const;

private:
    // Not owned, so the repository must outlive the copies of this object; a pointer keeps them
    // assignable.
    UpdaterRepository* repository_;
};
