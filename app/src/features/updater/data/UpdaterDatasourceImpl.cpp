/*
 * Fetches the version file through ApiService and hands back either the parsed record or a
 * Failure; a std::exception thrown while the file is parsed becomes a Left as well.
 */
#include "features/updater/data/UpdaterDatasourceImpl.h"

#include <exception>

#include "core/data/ApiService.h"
#include "features/updater/data/UpdaterModel.h"

QCoro::Task<Either<Failure, UpdaterEntity>> UpdaterDatasourceImpl::getVersion() {
    const QString address = api_.config().siteBaseUrl + kVersionPath;
    const auto answer = co_await api_.get(address, false);
    if (answer.isLeft())
        co_return Left(ServerFailure{0, QString()});
    try {
        co_return Right(UpdaterEntity(UpdaterModel::fromMap(answer.right())));
    } catch (const std::exception& error) {
        co_return Left(ServerFailure::fromException(error));
    }
}
