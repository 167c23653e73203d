/*
 * Stores an audiobook as a book record extended by one field that holds its tracks as nested
 * records. Book and track layouts belong to their own adapters, so a change there also changes
 * this record.
 */
#include "features/audio/data/AudioModelAdapter.h"

#include "features/audio/data/AudioItemModelAdapter.h"
#include "features/books/data/BookModelAdapter.h"

BoxFields AudioModelAdapter::write(const AudioModel& audio) const {
    BoxFields fields;
    BookModelAdapter::writeFields(audio, fields);
    std::vector<BoxFields> items;
    items.reserve(static_cast<std::size_t>(audio.items.size()));
    for (const AudioItemEntity& item : audio.items)
        items.push_back(AudioItemModelAdapter::writeFields(item));
    fields.setRecords(kItemsField, items);
    return fields;
}

AudioModel AudioModelAdapter::read(const BoxFields& fields) const {
    AudioModel audio;
    // Assigning through the base reference replaces only the book part of the audiobook.
    static_cast<BookEntity&>(audio) = BookModelAdapter::readFields(fields);
    for (const BoxFields& item : fields.requireRecords(kItemsField))
        audio.items.append(AudioItemModelAdapter::readFields(item));
    return audio;
}
