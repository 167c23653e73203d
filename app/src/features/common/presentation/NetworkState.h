#pragma once

#include "features/common/domain/NetworkType.h"

// Whether the computer has a connection at all, and which network the shop sees it in.
struct NetworkState {
    bool isConnected = false;
    NetworkType networkType = NetworkType::tasIx;

    bool operator==(const NetworkState&) const = default;
};
