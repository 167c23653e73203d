/*
 * Finds the pages that contain a query in either alphabet. reset takes the pages, prepare extends
 * the upper-case copies from where it last stopped, and find completes them before searching.
 * Entry i of upper_ belongs to page i, and prepared_ equals the size of upper_.
 */
#include "features/reading/domain/BookSearchIndex.h"

#include <algorithm>
#include <functional>

#include "utils/Translate.h"

QStringList BookSearchIndex::searchForms(const QString& query) {
    const QString upper = query.toUpper();
    if (upper.isEmpty())
        return {};
    QStringList forms{Translate::toCyrillic(upper)};
    // Upper-cased again after the conversion, because the page texts it is compared with are in
    // upper case.
    const QString latin = Translate::toLatin(upper).toUpper();
    if (!forms.contains(latin))
        forms.append(latin);
    return forms;
}

void BookSearchIndex::reset(QList<BookContentEntity> pages) {
    pages_ = std::move(pages);
    upper_.clear();
    upper_.reserve(static_cast<std::size_t>(pages_.size()));
    prepared_ = 0;
}

bool BookSearchIndex::prepare(qsizetype count) {
    // With 250 pages and steps of 100, the calls end at 100, 200 and 250, and the third returns
    // true.
    const qsizetype end = std::min(pages_.size(), prepared_ + count);
    for (; prepared_ < end; ++prepared_)
        upper_.push_back(pages_[prepared_].text.toUpper().toUtf8());
    return isPrepared();
}

QList<qsizetype> BookSearchIndex::find(const QStringList& forms) {
    prepare(pages_.size());
    using Searcher = std::boyer_moore_horspool_searcher<QByteArray::const_iterator>;
    std::vector<QByteArray> needles;
    std::vector<Searcher> searchers;
    for (const QString& form : forms) {
        // An empty needle would match at the start of a text, so it is left out.
        if (!form.isEmpty())
            needles.push_back(form.toUtf8());
    }
    // A searcher keeps iterators into its needle, not a copy, so the needles must stay unchanged
    // while it is used.
    for (const QByteArray& needle : needles)
        searchers.emplace_back(needle.cbegin(), needle.cend());
    QList<qsizetype> found;
    if (searchers.empty())
        return found;
    // Whole UTF-8 sequences only match whole sequences, so a byte search is exact.
    for (std::size_t i = 0; i < upper_.size(); ++i) {
        const QByteArray& text = upper_[i];
        for (const Searcher& searcher : searchers) {
            if (std::search(text.cbegin(), text.cend(), searcher) != text.cend()) {
                found.append(static_cast<qsizetype>(i));
                break;
            }
        }
    }
    return found;
}
