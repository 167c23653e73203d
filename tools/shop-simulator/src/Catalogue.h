#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AudioTrack.h"
#include "Author.h"
#include "Chapter.h"
#include "MediaItem.h"

// The shop's generated data: media items, authors, audiobook tracks and the chapters of each
// e-book. Built once at start and never changed, so it is read without locks.
class Catalogue {
public:
    static constexpr std::int64_t kFeaturedAuthorId = 2;
    // The long book: an e-book of the featured reading order (the demo account owns it, unread)
    // with exactly kLongBookPages pages in 60 chapters.
    static constexpr std::int64_t kLongBookId = 185;
    static constexpr int kLongBookPages = 3000;
    // The long audiobook, the last audiobook of the catalogue (highest id), has this many tracks.
    static constexpr int kLongAudiobookTracks = 200;

    Catalogue() = default;
    Catalogue(std::vector<MediaItem> items, std::vector<Author> authors,
              std::map<std::int64_t, std::vector<AudioTrack>> tracks,
              std::map<std::int64_t, std::vector<Chapter>> chapters);

    // In the shop's order (ascending id).
    const std::vector<MediaItem>& items() const { return items_; }
    const std::vector<Author>& authors() const { return authors_; }

    const MediaItem* find(std::int64_t id) const;
    // The tracks of an audiobook, empty for any other id.
    const std::vector<AudioTrack>& tracksOf(std::int64_t audiobookId) const;
    const AudioTrack* findTrack(std::int64_t audiobookId, const std::string& fileName) const;
    // The chapters of an e-book, in reading order.
    const std::vector<Chapter>& chaptersOf(std::int64_t bookId) const;

    // The featured author's recommended reading order: six stages of media ids.
    static const std::vector<std::vector<std::int64_t>>& featuredReadingOrder();

private:
    std::vector<MediaItem> items_;
    std::vector<Author> authors_;
    std::map<std::int64_t, std::size_t> itemIndex_;
    std::map<std::int64_t, std::vector<AudioTrack>> tracks_;
    std::map<std::int64_t, std::vector<Chapter>> chapters_;
};
