#pragma once

#include <QString>
#include <variant>

#include "features/sarvoz/domain/SarvozPageEnum.h"

namespace sarvoz_event {

// Opens the about database and reads its sections; any error: status failure.
struct Started {};
struct AboutSelected {
    int index = 0;
};
// The about page's search; the text is kept trimmed.
struct Search {
    QString text;
};
struct PageChanged {
    SarvozPageEnum view = SarvozPageEnum::sarvozAbout;
};

}  // namespace sarvoz_event

using SarvozEvent = std::variant<sarvoz_event::Started, sarvoz_event::AboutSelected,
                                 sarvoz_event::Search, sarvoz_event::PageChanged>;
