/*
 * Declares the network check the domain relies on, leaving its source to the implementation; a
 * failure is returned as the Left value.
 */
#pragma once

#include <QCoro/QCoroTask>

#include "core/errors/ServerFailure.h"
#include "features/common/domain/NetworkType.h"
#include "utils/Either.h"

class NetworkRepository {
public:
    virtual ~NetworkRepository() = default;
    virtual QCoro::Task<Either<Failure, NetworkType>> checkIsTasIx() = 0;
};
