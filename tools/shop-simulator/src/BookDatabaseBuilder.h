#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Chapter.h"
#include "MediaItem.h"

// Writes the content database of an e-book: the pages ("content", each chapter's count), the
// table of contents ("section", one entry per chapter at its first page), an empty "bookmark" table
// and an empty "page_data" table for the reading position. Pages are HTML in the title's language
// and script; some carry Arabic passages in <carabic> elements and footnote marks in <sub>.
class BookDatabaseBuilder {
public:
    // Builds the file at path (replacing it) or throws std::runtime_error.
    static void build(const std::filesystem::path& path, std::uint64_t seed, const MediaItem& item,
                      const std::vector<Chapter>& chapters);
};
