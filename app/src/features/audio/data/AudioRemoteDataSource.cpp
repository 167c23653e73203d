/*
 * Fetches one audiobook and turns the answer into a value or a failure. A request failure is
 * passed on unchanged.
 */
#include "features/audio/data/AudioRemoteDataSource.h"

#include <exception>

#include "core/data/ApiService.h"

QCoro::Task<Either<ServerFailure, AudioModel>> AudioRemoteDataSource::getAudioDetails(qint64 id) {
    const QString path = QStringLiteral("/v1/audio/%1?expand=items").arg(id);
    const auto answer = co_await api_.get(path);
    if (answer.isLeft())
        co_return Left(answer.left());
    // An exception during conversion is logged with the request path and returned as a Left, like
    // a failed request.
    try {
        co_return Right(AudioModel::fromMap(answer.right()));
    } catch (const std::exception& error) {
        const ServerFailure failure = ServerFailure::fromException(error);
        api_.logRejectedAnswer("GET", path, failure);
        co_return Left(failure);
    }
}
