#pragma once

#include <variant>

// Starts following the connectivity watcher's notifications.
struct ListenConnection {};
// A notification arrived: whether the computer now counts as connected.
struct ConnectionChanged {
    bool isConnected = false;
};
// Asks the web site which network the computer is in.
struct CheckNetwork {};

using NetworkEvent = std::variant<ListenConnection, ConnectionChanged, CheckNetwork>;
