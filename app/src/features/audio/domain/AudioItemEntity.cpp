/*
 * Compares and copies tracks; copying changes only the local facts that are given, for example
 * copyWith(true) keeps bookId.
 */
#include "features/audio/domain/AudioItemEntity.h"

// isSaved takes part, so a bookmark change makes two track lists differ and the page rebuilds its
// rows.
bool AudioItemEntity::operator==(const AudioItemEntity& other) const {
    return id == other.id && fileSize == other.fileSize && second == other.second &&
           order == other.order && tasIx == other.tasIx && title == other.title &&
           tasixUrl == other.tasixUrl && awsUrl == other.awsUrl && isSaved == other.isSaved;
}

AudioItemEntity AudioItemEntity::copyWith(std::optional<bool> newIsSaved,
                                          std::optional<qint64> newBookId) const {
    AudioItemEntity copy = *this;
    if (newIsSaved)
        copy.isSaved = *newIsSaved;
    if (newBookId)
        copy.bookId = *newBookId;
    return copy;
}
