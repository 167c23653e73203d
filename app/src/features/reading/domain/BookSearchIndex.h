#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "features/reading/domain/BookContentEntity.h"

// The in-book search over a book's pages: a page matches when its text (markup included) in
// upper case contains one of the search forms of the query. The upper-case texts are prepared
// once per book, piece by piece (prepare) or all at the first search.
class BookSearchIndex {
public:
    // The query in upper case, in Cyrillic letters (a Latin query finds Cyrillic text) and in
    // Latin letters (so that it finds the text of a book written in Latin letters too); empty
    // for an empty query.
    static QStringList searchForms(const QString& query);

    void reset(QList<BookContentEntity> pages);
    // Prepares up to `count` more pages; true once every page is ready.
    bool prepare(qsizetype count);
    bool isPrepared() const { return prepared_ == pages_.size(); }

    // The indexes of the pages containing one of the forms, in page order.
    QList<qsizetype> find(const QStringList& forms);

private:
    QList<BookContentEntity> pages_;
    std::vector<QByteArray> upper_;  // UTF-8, one per prepared page
    qsizetype prepared_ = 0;
};
