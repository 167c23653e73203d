#pragma once

#include <QString>
#include <variant>

#include "features/authors/domain/AuthorEntity.h"

namespace author_event {

// Shows the stored list, then the server's; once loaded, does nothing (after a failure it
// asks again).
struct Started {};
struct AuthorSelected {
    AuthorEntity author;
};
struct Search {
    QString text;
};

}  // namespace author_event

using AuthorEvent =
    std::variant<author_event::Started, author_event::AuthorSelected, author_event::Search>;
