#pragma once

#include <utility>

#include "features/common/domain/TgLogEntity.h"

// The report record as the error reporter sends it.
struct TgLogModel : TgLogEntity {
    TgLogModel() = default;
    explicit TgLogModel(TgLogEntity entity) : TgLogEntity(std::move(entity)) {}
};
