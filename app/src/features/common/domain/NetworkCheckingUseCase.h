#pragma once

#include <QCoro/QCoroTask>

#include "features/common/domain/NetworkRepository.h"

// Determines the network the computer is in.
class NetworkCheckingUseCase {
public:
    explicit NetworkCheckingUseCase(NetworkRepository& repository) : repository_(&repository) {}

    QCoro::Task<Either<Failure, NetworkType>> operator()() const;

private:
    NetworkRepository* repository_;
};
