#pragma once

#include <variant>

namespace apps_event {

// Lists the stored applications, then refreshes them from the server.
struct Started {};
// The catalogue was rewritten or a purchase recorded: the stored list is read again.
struct CatalogueChanged {};

}  // namespace apps_event

using AppsEvent = std::variant<apps_event::Started, apps_event::CatalogueChanged>;
