#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QVariantList>

#include "features/books/domain/BookEntity.h"

class BookLocalDataSource;

// The reading system page's content: the six stages in order, each with its label key, its
// titles and how many of them the user has read. A title is marked read when the local
// catalogue holds a record with its id whose read flag is set. Rebuilt whenever the catalogue
// box changes and when the interface language changes (titles are shown in its script).
class ReadingSystem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{label, count, readCount, books: [{bookId, title, read, inCatalogue}]}]
    Q_PROPERTY(QVariantList stages READ stages NOTIFY stagesChanged)
    Q_PROPERTY(int readCount READ readCount NOTIFY stagesChanged)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    // Over a given list (tests) or the list delivered with the application.
    ReadingSystem(BookLocalDataSource& store, QList<BookEntity> records, QObject* parent = nullptr);
    // Over the registry's catalogue store and the delivered list.
    explicit ReadingSystem(QObject* parent = nullptr);

    QVariantList stages() const { return stages_; }
    int readCount() const { return readCount_; }
    int count() const { return static_cast<int>(records_.size()); }

signals:
    void stagesChanged();

private:
    void rebuild();

    BookLocalDataSource& store_;
    QList<BookEntity> records_;
    QVariantList stages_;
    int readCount_ = 0;
};
