/*
 * Button calls and the downloads service's signals both become events, which onEvent passes to one
 * private method each; those methods publish a new state. The service reports on every book, so
 * followed_ decides which of its signals count here. Callbacks of each press wait in waiting_
 * until the transfer ends. Whether a book counts as downloaded is read from the disk, while a
 * running transfer's figures are read from the service.
 */
#include "features/books/presentation/BookDownloadBloc.h"

#include <QFile>

#include "core/LogCategories.h"
#include "core/data/ServiceLocator.h"
#include "core/errors/ErrorHooks.h"
#include "features/books/presentation/JsCallback.h"
#include "features/common/data/TgLogDataSource.h"
#include "utils/AppFormatter.h"
#include "utils/FileService.h"
#include "utils/Localization.h"

using namespace book_download_event;

namespace {

// The data source is looked up at each report, not when the reporter is made, so one registered
// later is still used. With none registered the report is dropped.
BookDownloadBloc::ErrorReporter registryReporter() {
    return [](const QString& error) {
        if (!locator().isRegistered<TgLogDataSource>())
            return;
        TgLogDataSource& reporter = locator().get<TgLogDataSource>();
        // Not awaited: a report never holds up or fails the caller.
        reporter.addLog(reporter.record(
            error, BookDownloadBloc::kReportSource, QString(), QString(), std::nullopt,
            AppFormatter::stackTraceString(ErrorHooks::currentStackTrace())));
    };
}

}  // namespace

// The service is attached in the body, after the delegated constructor has built the object that
// its signals connect to.
BookDownloadBloc::BookDownloadBloc(BookTransfers& transfers, FileService& files,
                                   ErrorReporter reporter, QObject* parent)
    : BookDownloadBloc(files, std::move(reporter), parent) {
    setTransfers(&transfers);
}

BookDownloadBloc::BookDownloadBloc(QObject* parent)
    : BookDownloadBloc(locator().get<FileService>(), registryReporter(), parent) {}

// Both public constructors end here. transfers_ is still null at this point, and start() answers a
// press made in that condition with an error.
BookDownloadBloc::BookDownloadBloc(FileService& files, ErrorReporter reporter, QObject* parent)
    : Bloc(BookDownloadState{}, parent), files_(files), reporter_(std::move(reporter)) {}

// Changes the id only. The shown state stays that of the previous book until checkDownloadedFile()
// or another action follows.
void BookDownloadBloc::setBookId(qint64 id) {
    if (id == bookId_)
        return;
    bookId_ = id;
    emit bookIdChanged();
}

void BookDownloadBloc::setTransfers(BookTransfers* transfers) {
    if (transfers == transfers_)
        return;
    // Without this, the previous service's signals would still reach the button after a switch.
    if (transfers_)
        disconnect(transfers_, nullptr, this, nullptr);
    transfers_ = transfers;
    if (transfers_) {
        // The signal carries only the id, so the figures are read from the service. A transfer
        // that has no progress to give adds no event.
        connect(transfers_, &BookTransfers::progressed, this, [this](qint64 id) {
            if (id != followed_ || !transfers_)
                return;
            if (const auto progress = transfers_->progress(id))
                add(TransferProgressed{id, *progress});
        });
        connect(transfers_, &BookTransfers::ended, this,
                [this](qint64 id, BookTransfers::Outcome outcome, const QString& message) {
                    if (id == followed_)
                        add(TransferEnded{id, outcome, message});
                });
    }
    emit transfersChanged();
}

QString BookDownloadBloc::bookPath() const {
    // Ids below zero mean that no book is set (the initial value is -1) and give an empty path.
    return bookId_ < 0 ? QString() : files_.getBookPath(bookId_);
}

void BookDownloadBloc::checkDownloadedFile() {
    // The event takes a copy of the id, so a later setBookId() does not redirect a request already
    // made.
    add(CheckDownloadedFile{bookId_});
}

void BookDownloadBloc::download(const QJSValue& onSuccess, const QJSValue& onError) {
    add(GetData{bookId_, JsCallback::action(onSuccess), JsCallback::textAction(onError)});
}

void BookDownloadBloc::cancel() {
    add(DownloadCancelled{bookId_});
}

void BookDownloadBloc::deleteBookFile() {
    add(BookFileDeleted{bookId_});
}

// Nothing is awaited here: the transfer runs in the service, and its progress and end come back as
// further events.
QCoro::Task<> BookDownloadBloc::onEvent(BookDownloadEvent event) {
    if (const auto* check = std::get_if<CheckDownloadedFile>(&event)) {
        checkFile(check->bookId);
    } else if (auto* getting = std::get_if<GetData>(&event)) {
        // Moved, since the event owns the callbacks and they must live on in waiting_.
        start(std::move(*getting));
    } else if (const auto* progressed = std::get_if<TransferProgressed>(&event)) {
        show(progressed->progress);
    } else if (const auto* end = std::get_if<TransferEnded>(&event)) {
        ended(*end);
    } else if (const auto* cancel = std::get_if<DownloadCancelled>(&event)) {
        cancelled(cancel->bookId);
    } else if (const auto* deleted = std::get_if<BookFileDeleted>(&event)) {
        deleteFile(deleted->bookId);
    }
    co_return;
}

void BookDownloadBloc::checkFile(qint64 bookId) {
    // Set before the file is looked for, so that the book's later signals are followed whichever
    // branch is taken.
    followed_ = bookId;
    if (files_.hasBookFile(bookId)) {
        BookDownloadState next = state();
        next.status = SubmissionStatus::success;
        emitState(next);
        return;
    }
    // With neither a file nor a running transfer, the state stays as it is.
    if (transfers_) {
        if (const auto progress = transfers_->progress(bookId))
            show(*progress);
    }
}

void BookDownloadBloc::start(GetData event) {
    // Without a service no end would ever arrive, so the press is answered now and its callbacks
    // are not queued.
    if (!transfers_) {
        qCWarning(lcFiles) << "a book download button has no downloads service";
        if (event.onError)
            event.onError(trKey("toast.error"));
        fail(trKey("toast.error"));
        return;
    }
    followed_ = event.bookId;
    // Queued before the service is asked, so that even an immediate end finds them. Each press
    // adds an entry: two presses during one download give two callbacks at its end.
    waiting_.push_back({std::move(event.onSuccess), std::move(event.onError)});
    BookDownloadState next = state();
    next.status = SubmissionStatus::inProgress;
    next.error.clear();
    emitState(next);
    // Joins the running download when there is one; its progress shows at once.
    transfers_->start(event.bookId);
    if (const auto progress = transfers_->progress(event.bookId))
        show(*progress);
}

void BookDownloadBloc::show(const BookTransfers::Progress& progress) {
    // Starts from the current state and clears the error that an earlier attempt may have left.
    BookDownloadState next = state();
    next.status = SubmissionStatus::inProgress;
    next.error.clear();
    next.percent = progress.percent;
    next.networkType = progress.networkType;
    emitState(next);
}

void BookDownloadBloc::ended(const TransferEnded& event) {
    // Emptied before any callback runs, so a press made from a callback joins a fresh list and not
    // the one being walked.
    const std::vector<Waiting> waiting = std::exchange(waiting_, {});
    switch (event.outcome) {
        case BookTransfers::Outcome::saved: {
            BookDownloadState next = state();
            next.status = SubmissionStatus::success;
            // The state is published before the callbacks run, so they find the button already
            // finished.
            emitState(next);
            for (const Waiting& press : waiting) {
                if (press.onSuccess)
                    press.onSuccess();
            }
            break;
        }
        case BookTransfers::Outcome::failed:
            fail(event.message);
            for (const Waiting& press : waiting) {
                if (press.onError)
                    press.onError(event.message);
            }
            break;
        case BookTransfers::Outcome::cancelled:
            // The default state also resets percent and error; the callbacks taken above are
            // dropped without being run.
            emitState(BookDownloadState{});
            break;
    }
}

void BookDownloadBloc::cancelled(qint64 bookId) {
    // The service's end of the download brings the button back to its start; without a
    // running download it goes back at once.
    if (transfers_ && transfers_->progress(bookId)) {
        transfers_->cancel(bookId);
        return;
    }
    // No end will come for these presses, so their callbacks are dropped here. Only an in-progress
    // state is reset; a success or failure stays shown.
    waiting_.clear();
    if (isInProgress(state().status))
        emitState(BookDownloadState{});
}

void BookDownloadBloc::deleteFile(qint64 bookId) {
    const QString path = files_.getBookPath(bookId);
    QFile file(path);
    // A file that is already gone is no failure. reporter_ is tested last, so the removal is tried
    // even without a reporter.
    if (file.exists() && !file.remove() && reporter_)
        reporter_(QStringLiteral("%1: %2").arg(path, file.errorString()));
    emitState(BookDownloadState{});
}

// Percent returns to 0 so that the failed attempt's progress is not left showing; networkType
// keeps its last value.
void BookDownloadBloc::fail(const QString& message) {
    BookDownloadState next = state();
    next.status = SubmissionStatus::failure;
    next.error = message;
    next.percent = 0.0;
    emitState(next);
}
