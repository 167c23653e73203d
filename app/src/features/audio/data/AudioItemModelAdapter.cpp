/*
 * Maps a track to numbered box fields and back. Both functions are static and also serve the
 * tracks nested in audiobook records, so a changed field number alters both stored forms and must
 * be changed in writer and reader together.
 */
#include "features/audio/data/AudioItemModelAdapter.h"

BoxFields AudioItemModelAdapter::writeFields(const AudioItemEntity& item) {
    BoxFields fields;
    fields.setInt(0, item.id);
    fields.setInt(1, item.fileSize);
    fields.setInt(2, item.second);
    fields.setInt(3, item.order);
    fields.setBool(4, item.tasIx);
    fields.setString(5, item.title);
    fields.setString(7, item.tasixUrl);
    fields.setString(8, item.awsUrl);
    fields.setBool(9, item.isSaved);
    // In memory -1 means no audiobook; it is stored as null, and readFields turns null back into
    // -1.
    if (item.bookId == -1)
        fields.setNull(10);
    else
        fields.setInt(10, item.bookId);
    return fields;
}

AudioItemEntity AudioItemModelAdapter::readFields(const BoxFields& fields) {
    AudioItemEntity item;
    item.id = fields.requireInt(0);
    item.fileSize = fields.requireInt(1);
    item.second = fields.requireInt(2);
    item.order = fields.requireInt(3);
    item.tasIx = fields.requireBool(4);
    item.title = fields.requireString(5);
    item.tasixUrl = fields.requireString(7);
    item.awsUrl = fields.requireString(8);
    item.isSaved = fields.requireBool(9);
    item.bookId = fields.nullableInt(10).value_or(-1);
    return item;
}
