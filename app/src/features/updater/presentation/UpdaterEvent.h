#pragma once

#include <variant>

namespace updater_event {

// Fetches the version file and compares the Windows version with the running program's.
struct Started {};

}  // namespace updater_event

using UpdaterEvent = std::variant<updater_event::Started>;
