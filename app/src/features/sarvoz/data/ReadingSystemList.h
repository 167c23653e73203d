#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "features/books/domain/BookEntity.h"

// The recommended reading order of the featured author's titles, delivered with the
// application: 106 records in six stages (the record's category id), each stage contiguous
// and in reading order. Only the id, the stage and the title are used; the id is a catalogue
// media id.
class ReadingSystemList {
public:
    static inline const QString kAssetPath = QStringLiteral(":/assets/data/reading_system.json");
    static inline const QString kFeaturedAuthorName = QStringLiteral("Сарвозбек Нуриддинов");
    // The label keys of the six stages, in order.
    static inline const QStringList kStageLabels = {
        QStringLiteral("read_system.first"), QStringLiteral("read_system.second"),
        QStringLiteral("read_system.third"), QStringLiteral("read_system.forth"),
        QStringLiteral("read_system.fifth"), QStringLiteral("read_system.erkin")};

    // The list read once from the asset. An asset that cannot be read gives an empty list.
    static const QList<BookEntity>& records();
    // Reads a list in the asset's form: [{"id", "category_id", "title"}]. Throws on a malformed
    // text.
    static QList<BookEntity> parse(const QByteArray& json);
};
