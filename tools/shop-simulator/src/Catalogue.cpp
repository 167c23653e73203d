/*
 * Owns the generated shop data and answers lookups by id. The constructor takes over the
 * containers and indexes the items, after which lookups hand out pointers and references into
 * them, valid only while the catalogue lives. An unknown id gives null from the methods returning
 * a pointer and a shared empty list from those returning a reference.
 */
#include "Catalogue.h"

Catalogue::Catalogue(std::vector<MediaItem> items, std::vector<Author> authors,
                     std::map<std::int64_t, std::vector<AudioTrack>> tracks,
                     std::map<std::int64_t, std::vector<Chapter>> chapters)
    : items_(std::move(items)),
      authors_(std::move(authors)),
      tracks_(std::move(tracks)),
      chapters_(std::move(chapters)) {
    // The index holds positions, not pointers, so it stays right when the catalogue is copied or
    // moved.
    for (std::size_t i = 0; i < items_.size(); ++i)
        itemIndex_[items_[i].id] = i;
}

const MediaItem* Catalogue::find(std::int64_t id) const {
    const auto found = itemIndex_.find(id);
    return found == itemIndex_.end() ? nullptr : &items_[found->second];
}

const std::vector<AudioTrack>& Catalogue::tracksOf(std::int64_t audiobookId) const {
    // A static empty list gives the returned reference something lasting to point at when the id
    // is unknown.
    static const std::vector<AudioTrack> none;
    const auto found = tracks_.find(audiobookId);
    return found == tracks_.end() ? none : found->second;
}

const AudioTrack* Catalogue::findTrack(std::int64_t audiobookId,
                                       const std::string& fileName) const {
    for (const AudioTrack& track : tracksOf(audiobookId)) {
        if (track.fileName == fileName)
            return &track;
    }
    return nullptr;
}

const std::vector<Chapter>& Catalogue::chaptersOf(std::int64_t bookId) const {
    static const std::vector<Chapter> none;
    const auto found = chapters_.find(bookId);
    return found == chapters_.end() ? none : found->second;
}

const std::vector<std::vector<std::int64_t>>& Catalogue::featuredReadingOrder() {
    // The generator turns the ids listed here into books of the featured author, except in the app
    // range, which it tests first.
    static const std::vector<std::vector<std::int64_t>> stages = {
        {213, 212, 185, 203, 210, 214, 267, 188, 205, 20, 191, 204, 50, 246, 52, 168, 53},
        {206, 238, 207, 208, 209, 51, 237, 182, 158, 222, 184, 170, 171,
         172, 9,   10,  11,  12,  13, 14,  15,  16,  17,  18,  217, 54},
        {201, 199, 200, 327, 19,  21,  22,  23,  46,  24,  47,  25,
         26,  27,  220, 223, 226, 227, 313, 169, 160, 216, 249, 196},
        {197, 350, 352, 353, 262, 48,  28,  29,  30,  31,  32, 33,
         34,  35,  36,  37,  187, 192, 193, 194, 245, 248, 198},
        {358, 278, 41, 42, 43, 44, 280, 281, 320, 219, 225},
        {183, 268, 312, 347, 180}};
    return stages;
}
