#pragma once

#include <QString>
#include <variant>

#include "features/audio/domain/SectionType.h"
#include "features/bookmarks/domain/BookmarkActionEntity.h"
#include "features/books/domain/BookEntity.h"

namespace audio_event {

// Loads the track list of the opened audiobook.
struct Started {
    BookEntity book;
};
struct SectionTypeSelected {
    SectionType sectionType = SectionType::sections;
};
// Searches the track titles (case and script do not matter).
struct Searched {
    QString text;
};
// A track was bookmarked / its bookmark removed.
struct AddToBookmarks {
    BookmarkActionEntity action;
};
struct RemoveToBookmarks {
    BookmarkActionEntity action;
};
// The details page closed: back to the initial state.
struct ClearData {};
// Deletes a downloaded track file.
struct FileDeleted {
    QString path;
};

}  // namespace audio_event

using AudioEvent =
    std::variant<audio_event::Started, audio_event::SectionTypeSelected, audio_event::Searched,
                 audio_event::AddToBookmarks, audio_event::RemoveToBookmarks,
                 audio_event::ClearData, audio_event::FileDeleted>;
