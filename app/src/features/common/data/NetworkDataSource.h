#pragma once

#include <QCoro/QCoroTask>

#include "core/data/ApiService.h"
#include "features/common/domain/NetworkType.h"

// Asks the shop's web site which network it sees the computer in.
class NetworkDataSource {
public:
    explicit NetworkDataSource(ApiService& api) : api_(api) {}

    // The network named by the check's answer; any answer other than the TAS-IX one means
    // the internet.
    QCoro::Task<Either<Failure, NetworkType>> checkIsTasIx();

private:
    ApiService& api_;
};
