#pragma once

#include <QCoro/QCoroTask>

#include "core/errors/ServerFailure.h"
#include "features/audio/data/AudioModel.h"
#include "utils/Either.h"

class ApiService;

// The shop's audiobook request: the audiobook with its tracks.
class AudioRemoteDataSource {
public:
    explicit AudioRemoteDataSource(ApiService& api) : api_(api) {}

    // GET "/v1/audio/<id>?expand=items". The answer is the audiobook itself (no envelope); one
    // that cannot be read is a format error (a track that cannot be read is left out).
    QCoro::Task<Either<ServerFailure, AudioModel>> getAudioDetails(qint64 id);

private:
    ApiService& api_;
};
