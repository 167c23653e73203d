#include "features/books/presentation/BookDownloadBloc.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "core/data/ApiService.h"
#include "core/data/ServiceLocator.h"
#include "core/errors/ErrorHooks.h"
#include "features/books/data/BookRepository.h"
#include "features/books/presentation/JsCallback.h"
#include "features/common/data/DownloadErrorText.h"
#include "features/common/data/TgLogDataSource.h"
#include "utils/AppFormatter.h"
#include "utils/FileService.h"

using namespace book_download_event;

namespace {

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

BookDownloadBloc::BookDownloadBloc(BookRepository& repository, ApiService& api, FileService& files,
                                   ErrorReporter reporter, QObject* parent)
    : Bloc(BookDownloadState{}, parent),
      repository_(repository),
      api_(api),
      files_(files),
      reporter_(std::move(reporter)) {}

BookDownloadBloc::BookDownloadBloc(QObject* parent)
    : BookDownloadBloc(locator().get<BookRepository>(), locator().get<ApiService>(),
                       locator().get<FileService>(), registryReporter(), parent) {}

void BookDownloadBloc::setBookId(qint64 id) {
    if (id == bookId_)
        return;
    bookId_ = id;
    emit bookIdChanged();
}

QString BookDownloadBloc::bookPath() const {
    return bookId_ < 0 ? QString() : files_.getBookPath(bookId_);
}

void BookDownloadBloc::checkDownloadedFile() {
    add(CheckDownloadedFile{bookId_});
}

void BookDownloadBloc::download(const QJSValue& onSuccess, const QJSValue& onError) {
    add(GetData{bookId_, JsCallback::action(onSuccess), JsCallback::textAction(onError)});
}

void BookDownloadBloc::deleteBookFile() {
    add(BookFileDeleted{bookId_});
}

QCoro::Task<> BookDownloadBloc::onEvent(BookDownloadEvent event) {
    if (const auto* check = std::get_if<CheckDownloadedFile>(&event)) {
        if (files_.hasBookFile(check->bookId)) {
            BookDownloadState next = state();
            next.status = SubmissionStatus::success;
            emitState(next);
        }
    } else if (auto* getting = std::get_if<GetData>(&event)) {
        co_await getData(std::move(*getting));
    } else if (auto* started = std::get_if<DownloadStarted>(&event)) {
        co_await downloadStarted(std::move(*started));
    } else if (const auto* percent = std::get_if<PercentChanged>(&event)) {
        percentChanged(percent->percent);
    } else if (const auto* deleted = std::get_if<BookFileDeleted>(&event)) {
        deleteFile(deleted->bookId);
    }
}

QCoro::Task<> BookDownloadBloc::getData(GetData event) {
    QPointer<BookDownloadBloc> self(this);
    BookDownloadState next = state();
    next.status = SubmissionStatus::inProgress;
    emitState(next);
    const auto answer = co_await repository_.getDownloadData(event.bookId);
    if (!self || isClosed())
        co_return;
    if (answer.isLeft()) {
        fail(answer.left().message, event.onError);
        co_return;
    }
    add(DownloadStarted{event.bookId, answer.right(), std::move(event.onSuccess),
                        std::move(event.onError)});
}

QCoro::Task<> BookDownloadBloc::downloadStarted(DownloadStarted event) {
    QPointer<BookDownloadBloc> self(this);
    const BookItemModel& record = event.record;
    BookDownloadState next = state();
    next.status = SubmissionStatus::inProgress;
    next.networkType = record.tasIx ? NetworkType::tasIx : NetworkType::aws;
    emitState(next);

    const QString path = files_.getBookPath(event.bookId);
    if (!QFileInfo::exists(path)) {
        const QString address = record.tasIx ? record.tasixUrl : record.awsUrl;
        auto onProgress = [self](qint64, qint64 received, qint64 total) {
            // Without an announced length there is no percentage; the button stays busy.
            if (self && total > 0)
                self->add(PercentChanged{static_cast<double>(received) / total * 100.0});
        };
        const auto result = co_await api_.downloadStream(address, onProgress, path);
        if (!self || isClosed())
            co_return;
        if (result.isLeft()) {
            fail(downloadErrorText(result.left()), event.onError);
            co_return;
        }
    }
    next = state();
    next.status = SubmissionStatus::success;
    emitState(next);
    if (event.onSuccess)
        event.onSuccess();
}

void BookDownloadBloc::percentChanged(double percent) {
    // Reports still queued when the transfer ended must not bring back a percentage (a
    // percentage disables the button).
    if (!isInProgress(state().status))
        return;
    BookDownloadState next = state();
    next.percent = percent;
    emitState(next);
}

void BookDownloadBloc::deleteFile(qint64 bookId) {
    const QString path = files_.getBookPath(bookId);
    QFile file(path);
    if (file.exists() && !file.remove() && reporter_)
        reporter_(QStringLiteral("%1: %2").arg(path, file.errorString()));
    emitState(BookDownloadState{});
}

void BookDownloadBloc::fail(const QString& message,
                            const std::function<void(const QString&)>& onError) {
    BookDownloadState next = state();
    next.status = SubmissionStatus::failure;
    next.error = message;
    next.percent = 0.0;
    emitState(next);
    if (onError)
        onError(message);
}
