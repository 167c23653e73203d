/*
 * Joins a fixed list of books with the local catalogue and groups the result by stage for QML.
 * Each rebuild starts from nothing: construction runs it once, and the catalogue and language
 * signals run it again. A record's categoryId serves as its stage, an index into the label list.
 */
#include "features/sarvoz/presentation/ReadingSystem.h"

#include <QVariantMap>

#include "core/data/ServiceLocator.h"
#include "core/extensions/StringExtension.h"
#include "features/common/data/BookLocalDataSource.h"
#include "features/sarvoz/data/ReadingSystemList.h"
#include "utils/Localization.h"

ReadingSystem::ReadingSystem(BookLocalDataSource& store, QList<BookEntity> records, QObject* parent)
    : QObject(parent), store_(store), records_(std::move(records)) {
    connect(&store_, &BookLocalDataSource::boxChanged, this, &ReadingSystem::rebuild);
    connect(&Localization::instance(), &Localization::localeChanged, this, &ReadingSystem::rebuild);
    rebuild();
}

ReadingSystem::ReadingSystem(QObject* parent)
    : ReadingSystem(locator().get<BookLocalDataSource>(), ReadingSystemList::records(), parent) {}

void ReadingSystem::rebuild() {
    const QStringList& labels = ReadingSystemList::kStageLabels;
    // One slot per label, so a stage without titles still appears, with count 0.
    QList<QVariantList> books(labels.size());
    QList<int> read(labels.size(), 0);
    for (const BookEntity& record : records_) {
        // Any other id would index past books and read. With six labels, ids 0 to 5 pass.
        if (record.categoryId < 0 || record.categoryId >= labels.size())
            continue;
        // A title missing from the catalogue stays in its stage, with read and inCatalogue both
        // false.
        const auto stored = store_.getBookById(record.id);
        const bool isRead = stored && stored->read;
        const auto stage = static_cast<int>(record.categoryId);
        books[stage].append(QVariantMap{{QStringLiteral("bookId"), record.id},
                                        {QStringLiteral("title"), translate(record.title)},
                                        {QStringLiteral("read"), isRead},
                                        {QStringLiteral("inCatalogue"), stored.has_value()}});
        read[stage] += isRead ? 1 : 0;
    }
    stages_.clear();
    readCount_ = 0;
    for (int stage = 0; stage < labels.size(); ++stage) {
        stages_.append(QVariantMap{{QStringLiteral("label"), labels[stage]},
                                   {QStringLiteral("count"), books[stage].size()},
                                   {QStringLiteral("readCount"), read[stage]},
                                   {QStringLiteral("books"), books[stage]}});
        readCount_ += read[stage];
    }
    // Emitted last because this one signal announces both stages and readCount.
    emit stagesChanged();
}
