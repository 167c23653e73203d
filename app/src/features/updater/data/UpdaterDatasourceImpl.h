#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "core/errors/ServerFailure.h"
#include "features/updater/domain/UpdaterEntity.h"
#include "utils/Either.h"

class ApiService;

// Fetches the version file from the shop's web site.
class UpdaterDatasourceImpl {
public:
    static inline const QString kVersionPath = QStringLiteral("/version.json");

    explicit UpdaterDatasourceImpl(ApiService& api) : api_(api) {}

    // An error answer or a broken transfer gives a failure with status 0 and no text (the
    // answer has already gone to the error reporter); a file of the wrong shape gives the
    // failure of its conversion.
    QCoro::Task<Either<Failure, UpdaterEntity>> getVersion();

private:
    ApiService& api_;
};
