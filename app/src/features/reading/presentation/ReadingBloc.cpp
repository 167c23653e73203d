/*
 * Runs an open book for the reader's screens. Events reach onEvent, which reads or writes the book
 * file and emits a new state; published then compares that state with the one before it and
 * signals what changed. Page positions bypass the events: they wait in pendingPosition_ for a
 * timer, and are written early when the book is switched or closed. The search index and the
 * state's contents hold the same pages in the same order, so an index from one is valid in the
 * other.
 */
#include "features/reading/presentation/ReadingBloc.h"

#include <QTimer>
#include <utility>

#include "core/LogCategories.h"
#include "utils/SqliteError.h"

using namespace reading_event;

namespace {

// Pages prepared for the search per step of the event loop: a few milliseconds of work.
constexpr qsizetype kSearchPagesPerStep = 100;
// How long a page stays at the top before it is written as the book's position.
constexpr int kPositionWriteDelayMs = 300;

}  // namespace

ReadingBloc::ReadingBloc(QObject* parent) : Bloc(ReadingState{}, parent) {
    positionTimer_.setSingleShot(true);
    positionTimer_.setInterval(kPositionWriteDelayMs);
    connect(&positionTimer_, &QTimer::timeout, this, &ReadingBloc::writePendingPosition);
    listen([this](const ReadingState& previous, const ReadingState& current) {
        published(previous, current);
    });
}

void ReadingBloc::published(const ReadingState& previous, const ReadingState& current) {
    // The page model is updated before the signals go out, so a handler that reads it finds the
    // pages and query of the current state.
    pages_.setPages(current.contents);
    pages_.setQuery(current.query);
    if (previous.status != current.status || previous.error != current.error ||
        previous.contents.size() != current.contents.size() ||
        previous.pageData != current.pageData) {
        emit statusChanged();
    }
    if (previous.query != current.query)
        emit queryChanged();
    if (previous.sections != current.sections)
        emit sectionsChanged();
    if (previous.bookmarks != current.bookmarks)
        emit bookmarksChanged();
    if (previous.searchResult != current.searchResult)
        emit searchResultChanged();
}

QVariantList ReadingBloc::sections() const {
    QVariantList list;
    list.reserve(state().sections.size());
    for (const SectionEntity& section : state().sections) {
        list.append(QVariantMap{{QStringLiteral("id"), section.id},
                                {QStringLiteral("pageNumber"), section.pageNumber},
                                {QStringLiteral("startIndex"), section.startIndex},
                                {QStringLiteral("name"), section.name}});
    }
    return list;
}

QVariantList ReadingBloc::bookmarks() const {
    QVariantList list;
    list.reserve(state().bookmarks.size());
    for (const BookmarkEntity& bookmark : state().bookmarks) {
        list.append(QVariantMap{{QStringLiteral("id"), bookmark.id},
                                {QStringLiteral("pageNumber"), bookmark.pageNumber},
                                {QStringLiteral("name"), bookmark.name}});
    }
    return list;
}

QVariantList ReadingBloc::searchResult() const {
    // Both lists are in page order, so one walk over the pages finds every result's index.
    const QList<BookContentEntity>& pages = state().contents;
    QVariantList indexes;
    indexes.reserve(state().searchResult.size());
    // The walk does not go back: with page ids 1 to 4 and results 2 and 4, it stops at indexes 1
    // and 3. Moving past a page once it is matched gives two identical pages separate indexes.
    qsizetype page = 0;
    for (const BookContentEntity& found : state().searchResult) {
        while (page < pages.size() &&
               !(pages[page].pageId == found.pageId && pages[page].text == found.text))
            ++page;
        if (page == pages.size())
            break;
        indexes.append(static_cast<int>(page++));
    }
    return indexes;
}

QString ReadingBloc::pageText(int index) const {
    const QList<BookContentEntity>& pages = state().contents;
    return index >= 0 && index < pages.size() ? pages[index].text : QString();
}

qint64 ReadingBloc::bookmarkIdOnPage(int index) const {
    for (const BookmarkEntity& bookmark : state().bookmarks) {
        if (bookmark.pageNumber == index)
            return bookmark.id;
    }
    return -1;
}

ReadingBloc::~ReadingBloc() {
    // The members still exist while this body runs, so the book can take the write. After onClose
    // the pending position is -1 and nothing is written twice.
    writePendingPosition();
}

void ReadingBloc::saveLastPosition(qint64 pageIndex) {
    if (!book_.isOpen())
        return;
    pendingPosition_ = pageIndex;
    // Starting a running timer restarts it: page turns at 0, 100 and 200 ms lead to one write at
    // about 500 ms, with the last page.
    positionTimer_.start();
}

void ReadingBloc::writePendingPosition() {
    positionTimer_.stop();
    // The position is taken out before the write, so one that fails is logged and not tried again.
    // -1 means that nothing is waiting.
    const qint64 pageIndex = std::exchange(pendingPosition_, -1);
    if (pageIndex < 0 || !book_.isOpen())
        return;
    try {
        book_.saveLastPosition(PageDataEntity{0, pageIndex, 0});
    } catch (const SqliteError& error) {
        qCWarning(lcReading) << error.message();
    }
}

QCoro::Task<> ReadingBloc::onEvent(ReadingEvent event) {
    if (const auto* start = std::get_if<reading_event::Started>(&event)) {
        started(start->path);
    } else if (std::holds_alternative<GetBookmarks>(event)) {
        readBookmarks();
    } else if (const auto* added = std::get_if<AddedToBookmarks>(&event)) {
        try {
            book_.addToBookmarks(added->name, added->pageNumber);
        } catch (const SqliteError& error) {
            qCWarning(lcReading) << error.message();
        }
        // Read back even after a failed write, so the state shows what the file holds, including
        // the id the file gave a new bookmark.
        readBookmarks();
    } else if (const auto* removed = std::get_if<RemoveFromBookmarks>(&event)) {
        try {
            book_.removeFromBookmarks(removed->id);
        } catch (const SqliteError& error) {
            qCWarning(lcReading) << error.message();
        }
        readBookmarks();
    } else if (const auto* search = std::get_if<Searched>(&event)) {
        searched(search->query);
    }
    co_return;
}

void ReadingBloc::onClose() {
    // Must come before the book is closed, since a pending position is dropped once the book is
    // not open.
    writePendingPosition();
    book_.close();
    Bloc::onClose();
}

// Opens a book in two states: inProgress first, then success with everything read, or failure. The
// new lists are gathered in a local copy, so a half-read book is not published.
void ReadingBloc::started(const QString& path) {
    ReadingState next = state();
    next.status = SubmissionStatus::inProgress;
    emitState(next);
    writePendingPosition();  // the position belongs to the book open until now
    try {
        book_.openDb(path);
        next.sections = book_.getSections();
        next.contents = book_.getContents();
        next.pageData = book_.getPageData();
        next.bookmarks = book_.getBookmarks();
    } catch (const SqliteError& error) {
        book_.close();
        // Drops what was already read of the failed book. The state keeps its earlier lists, which
        // still match the search index because that is reset on success alone.
        next = state();
        next.status = SubmissionStatus::failure;
        next.error = error.message();
        emitState(next);
        return;
    }
    next.status = SubmissionStatus::success;
    next.error.clear();
    // Done before the state is emitted, so a search that follows the new state runs over the new
    // pages.
    search_.reset(next.contents);
    emitState(next);
    QTimer::singleShot(0, this, &ReadingBloc::prepareSearchStep);
}

// Prepares one portion and queues itself again, which lets the event loop handle input in between.
// If a search has completed the index meanwhile, the next step finds it ready and the chain ends.
void ReadingBloc::prepareSearchStep() {
    if (isClosed() || search_.prepare(kSearchPagesPerStep))
        return;
    QTimer::singleShot(0, this, &ReadingBloc::prepareSearchStep);
}

void ReadingBloc::readBookmarks() {
    if (!book_.isOpen())
        return;
    try {
        ReadingState next = state();
        next.bookmarks = book_.getBookmarks();
        emitState(next);
    } catch (const SqliteError& error) {
        qCWarning(lcReading) << error.message();
    }
}

void ReadingBloc::searched(const QString& query) {
    ReadingState next = state();
    next.query = query;
    // Published before the search, which may first have to prepare the remaining pages.
    emitState(next);

    const QStringList forms = BookSearchIndex::searchForms(query);
    next = state();
    if (forms.isEmpty()) {
        // An empty query lists the whole book as its result.
        next.searchResult = next.contents;
    } else {
        QList<BookContentEntity> found;
        for (const qsizetype index : search_.find(forms))
            found.append(next.contents[index]);
        next.searchResult = std::move(found);
        // A search must not hide that opening the book failed.
        if (next.status != SubmissionStatus::failure)
            next.status = SubmissionStatus::success;
    }
    emitState(next);
}
