/*
 * Runs each book's download as a coroutine chain and reports it through signals. Starting one puts
 * a shared record in the map, then run() asks the repository for the book's data, fetch() streams,
 * checks and renames the file, and finish() drops the record and announces the outcome. Cancelling
 * takes the record out of the map and announces the end at once, while the coroutine may still be
 * suspended. So after each wait the coroutines test that the object still exists and that their
 * record is not cancelled, and leave silently otherwise.
 */
#include "features/books/presentation/BookTransfers.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

#include "core/LogCategories.h"
#include "core/data/ApiService.h"
#include "core/data/TransferCancel.h"
#include "features/books/data/BookFileCheck.h"
#include "features/books/data/BookRepository.h"
#include "features/common/data/DownloadErrorText.h"
#include "features/common/data/DownloadLimit.h"
#include "utils/FileService.h"
#include "utils/Localization.h"

namespace {

// Deletes a transfer's temporary file when the transfer ends, however it ends, unless the file
// has taken the book's name.
struct TemporaryFile {
    explicit TemporaryFile(QString name) : path(std::move(name)) {}
    // A copy would delete the same path a second time, perhaps while the other owner still writes
    // to it.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path.isEmpty())
            QFile::remove(path);
    }

    QString path;
};

}  // namespace

struct BookTransfers::Running {
    Progress progress;
    qint64 expectedSize = 0;  // the catalogue's size of the file; 0 when it gives none
    // Shared with the network request, so that cancelling here also reaches a stream in progress.
    std::shared_ptr<TransferCancel> cancel = std::make_shared<TransferCancel>();

    bool cancelled() const { return cancel->isCancelled(); }
};

BookTransfers::BookTransfers(BookRepository& repository, ApiService& api, FileService& files,
                             QObject* parent)
    : QObject(parent), repository_(repository), api_(api), files_(files) {}

BookTransfers::~BookTransfers() {
    // No ended signal is sent here; a coroutine that resumes later finds its QPointer null and
    // touches no member.
    for (const auto& [bookId, running] : running_)
        running->cancel->cancel();
}

void BookTransfers::start(qint64 bookId) {
    // A negative id, such as the -1 of an empty book, starts nothing.
    if (bookId < 0 || running_.contains(bookId))
        return;
    auto running = std::make_shared<Running>();
    // Entered before the signal, so a slot that calls progress() already finds the download.
    running_[bookId] = running;
    emit progressed(bookId);
    run(bookId, running);
}

void BookTransfers::cancel(qint64 bookId) {
    const auto found = running_.find(bookId);
    if (found == running_.end())
        return;
    // Keeps the record alive once the map has let go of it.
    const std::shared_ptr<Running> running = found->second;
    // Erased before the signal, so a slot may start the same book again at once.
    running_.erase(found);
    running->cancel->cancel();
    emit ended(bookId, Outcome::cancelled, QString());
}

std::optional<BookTransfers::Progress> BookTransfers::progress(qint64 bookId) const {
    const auto found = running_.find(bookId);
    if (found == running_.end())
        return std::nullopt;
    return found->second->progress;
}

QCoro::Task<> BookTransfers::run(qint64 bookId, std::shared_ptr<Running> running) {
    QPointer<BookTransfers> self(this);
    const auto answer = co_await repository_.getDownloadData(bookId);
    if (!self || running->cancelled())
        co_return;
    if (answer.isLeft()) {
        finish(bookId, running, Outcome::failed, answer.left().message);
        co_return;
    }
    const BookItemModel& record = answer.right();
    running->expectedSize = record.fileSize;
    // The same flag picks the address in fetch(), so the network shown is the one used.
    running->progress.networkType = record.tasIx ? NetworkType::tasIx : NetworkType::aws;
    emit progressed(bookId);
    const std::optional<QString> failure = co_await fetch(bookId, running, record);
    // Must come before finish(): fetch() returns nothing for a cancelled transfer too, which would
    // otherwise be announced as saved.
    if (!self || running->cancelled())
        co_return;
    finish(bookId, running, failure ? Outcome::failed : Outcome::saved,
           failure.value_or(QString()));
}

// Returns the error text to show, or nothing when the file is in place or the transfer was
// abandoned.
QCoro::Task<std::optional<QString>> BookTransfers::fetch(qint64 bookId,
                                                         std::shared_ptr<Running> running,
                                                         BookItemModel record) {
    QPointer<BookTransfers> self(this);
    const QString path = files_.getBookPath(bookId);
    // A file already under the book's name counts as saved, without a request or a check.
    if (QFileInfo::exists(path))
        co_return std::nullopt;
    // A name of its own for each transfer: one cancelled a moment ago may still be ending.
    TemporaryFile temporary(QStringLiteral("%1.%2.part").arg(path).arg(++nextTemporary_));
    auto onProgress = [self, bookId, running](qint64, qint64 received, qint64 total) {
        if (self && !running->cancelled())
            self->report(bookId, *running, received, total);
    };
    const QString address = record.tasIx ? record.tasixUrl : record.awsUrl;
    const qint64 limit = DownloadLimit::forSize(record.fileSize, DownloadLimit::kBookCeiling);
    const auto result =
        co_await api_.downloadStream(address, onProgress, temporary.path, limit, running->cancel);
    if (!self || running->cancelled())
        co_return std::nullopt;
    if (result.isLeft())
        co_return downloadErrorText(result.left());

    const std::optional<QString> problem = co_await BookFileCheck::problemAside(temporary.path);
    // A cancel may arrive during the check as well, and the file must not take the book's name
    // after it.
    if (!self || running->cancelled())
        co_return std::nullopt;
    if (problem) {
        qCWarning(lcFiles).noquote()
            << QStringLiteral("the file downloaded for book %1 is not a book: %2")
                   .arg(bookId)
                   .arg(*problem);
        co_return trKey("btsheet.not_a_book");
    }
    QFile file(temporary.path);
    // QFile::rename refuses to overwrite, so a file that appeared under this name meanwhile is
    // kept and the transfer fails.
    if (!file.rename(path)) {
        qCWarning(lcFiles).noquote() << QStringLiteral("cannot rename %1 to %2: %3")
                                            .arg(temporary.path, path, file.errorString());
        co_return trKey("btsheet.book_not_saved");
    }
    temporary.path.clear();
    co_return std::nullopt;
}

void BookTransfers::report(qint64 bookId, Running& running, qint64 received, qint64 total) {
    // Without an announced length the catalogue's size stands in; without either there is no
    // percentage.
    const qint64 whole = total > 0 ? total : running.expectedSize;
    // With no announced length, a catalogue size of 2000 and 500 bytes received this gives 25;
    // 2500 bytes are capped at 100.
    const double percent =
        whole > 0 ? std::min(100.0, static_cast<double>(received) / whole * 100.0) : 0.0;
    if (percent == running.progress.percent)
        return;
    running.progress.percent = percent;
    emit progressed(bookId);
}

void BookTransfers::finish(qint64 bookId, const std::shared_ptr<Running>& running, Outcome outcome,
                           const QString& message) {
    const auto found = running_.find(bookId);
    // Compares the record, not just the id, so a newer download of the same book is never removed
    // by an older one.
    if (found != running_.end() && found->second == running)
        running_.erase(found);
    emit ended(bookId, outcome, message);
}
