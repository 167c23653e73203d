/*
 * Runs the download queue as a chain of events. Public calls become events, handlers change a copy
 * of the state, and `startNextIfIdle` publishes that copy and starts the first item when nothing
 * runs. A transfer reports back through `Downloading` and `Stopped` events, the latter removing
 * the item and starting the next. Besides the published state, two maps keyed by url hold the
 * running transfers' cancel handles and the callbacks waiting for a file.
 */
#include "features/common/presentation/DownloadBloc.h"

#include <QPointer>
#include <stdexcept>

#include "core/data/ApiService.h"
#include "features/books/presentation/JsCallback.h"
#include "features/common/data/DownloadErrorText.h"
#include "features/common/data/DownloadLimit.h"
#include "utils/FileService.h"
#include "utils/Localization.h"

using namespace download_event;

namespace {

// Thrown from the progress receiver of a transfer whose queue has gone: the API client then
// aborts it and drops the partial file.
struct TransferCancelled : std::runtime_error {
    TransferCancelled() : std::runtime_error("cancelled") {}
};

}  // namespace

DownloadBloc::DownloadBloc(ApiService& api, FileService& files, QObject* parent)
    : Bloc(DownloadState{}, parent), api_(api), files_(files) {}

void DownloadBloc::addToQueue(const QString& url, qint64 bookId, qint64 fileSize, bool addFirst,
                              const QJSValue& onDone) {
    // Stays empty when QML passes nothing callable, and an empty function is not stored later on.
    std::function<void()> done;
    if (onDone.isCallable())
        done = JsCallback::action(onDone);
    add(AddToQueue{url, bookId, fileSize, std::move(done), addFirst});
}

void DownloadBloc::checkAndDownload(qint64 bookId, const QString& url, qint64 fileSize) {
    add(CheckAndDownload{bookId, url, fileSize});
}

void DownloadBloc::cancel(const QString& url, bool isLast) {
    add(Cancelled{url, isLast});
}

void DownloadBloc::cancelAll(const QStringList& urls) {
    add(CancelledAll{urls});
}

QCoro::Task<> DownloadBloc::onEvent(DownloadEvent event) {
    if (auto* adding = std::get_if<AddToQueue>(&event)) {
        co_await addToQueue(std::move(*adding));
    } else if (const auto* all = std::get_if<AddAllToQueue>(&event)) {
        co_await addAll(all->items);
    } else if (const auto* check = std::get_if<CheckAndDownload>(&event)) {
        if (files_.existsAudio(check->bookId, DownloadModel::fileNameOf(check->url)) ||
            state().isQueued(check->url)) {
            co_return;
        }
        // Built before the wait: GCC 12 mishandles aggregate temporaries in co_await.
        AddToQueue adding{check->url, check->bookId, check->fileSize, {}, false};
        co_await addToQueue(std::move(adding));
    } else if (auto* started = std::get_if<download_event::DownloadStarted>(&event)) {
        if (started->onDone)
            onDone_[started->model.url].push_back(std::move(started->onDone));
        DownloadState next = state();
        append(next, started->model);
        next.currentDownloading = started->model;
        emitState(next);
        // The state is published either way, but a url that already has a transfer does not get a
        // second one writing to the same file.
        if (!transfers_.contains(started->model.url))
            co_await transfer(started->model);
    } else if (const auto* downloading = std::get_if<Downloading>(&event)) {
        progress(downloading->model);
    } else if (const auto* stop = std::get_if<Stopped>(&event)) {
        co_await stopped(*stop);
    } else if (const auto* cancel = std::get_if<Cancelled>(&event)) {
        const QStringList urls{cancel->url};
        co_await cancelled(urls);
    } else if (const auto* cancelAll = std::get_if<CancelledAll>(&event)) {
        co_await cancelled(cancelAll->urls);
    }
}

QCoro::Task<> DownloadBloc::addToQueue(AddToQueue event) {
    const DownloadModel model = DownloadModel::forUrl(event.url, event.bookId, event.fileSize);
    DownloadState next = state();
    // Removing first keeps one entry per url. The running item is not interrupted: with A running
    // and B waiting, adding C first gives C, A, B, and C starts once A has ended and left the
    // list.
    if (event.addFirst) {
        remove(next, model.url);
        next.downloads.prepend(model);
        next.queue.prepend(model.url);
    } else {
        append(next, model);
    }
    // Stored even when `append` ignored a url that is already queued, so callbacks from repeated
    // requests gather and run together after the one download.
    if (event.onDone)
        onDone_[model.url].push_back(std::move(event.onDone));
    co_await startNextIfIdle(std::move(next));
}

QCoro::Task<> DownloadBloc::addAll(const QList<DownloadModel>& items) {
    DownloadState next = state();
    for (const DownloadModel& item : items)
        append(next, item);
    co_await startNextIfIdle(std::move(next));
}

void DownloadBloc::progress(const DownloadModel& model) {
    // Late reports of an item that has ended or was cancelled change nothing.
    if (state().currentDownloading.url != model.url)
        return;
    DownloadState next = state();
    next.currentDownloading = model;
    emitState(next);
}

QCoro::Task<> DownloadBloc::stopped(const Stopped& event) {
    DownloadState next = state();
    remove(next, event.url);
    if (next.currentDownloading.url == event.url)
        next.currentDownloading = {};
    // On failure the callbacks are dropped unrun. On success `transfer` has already run them, and
    // an earlier `lastFailure` stays in the state.
    if (!event.error.isEmpty()) {
        next.lastFailure = DownloadFailure{event.url, event.error};
        onDone_.erase(event.url);
    }
    co_await startNextIfIdle(std::move(next));
}

// Takes out all the urls before starting anything, so an item later in the list cannot start just
// because an earlier one was cancelled. The transfer's coroutine shares ownership of its cancel
// handle, which therefore outlives the erased map entry.
QCoro::Task<> DownloadBloc::cancelled(const QStringList& urls) {
    DownloadState next = state();
    for (const QString& url : urls) {
        remove(next, url);
        onDone_.erase(url);
        if (const auto running = transfers_.find(url); running != transfers_.end()) {
            running->second->cancel->cancel();
            transfers_.erase(running);
        }
        if (next.currentDownloading.url == url)
            next.currentDownloading = {};
    }
    co_await startNextIfIdle(std::move(next));
}

QCoro::Task<> DownloadBloc::startNextIfIdle(DownloadState next) {
    if (next.isIdle() && !next.downloads.isEmpty()) {
        const DownloadModel first = next.downloads.first();
        // Published before the transfer begins, because `progress` ignores reports whose url is
        // not the current one.
        next.currentDownloading = first;
        emitState(next);
        co_await transfer(first);
        co_return;
    }
    emitState(next);
}

// The model is taken by value so that it lives in the coroutine across the wait, whatever happens
// to the caller's copy or the state.
QCoro::Task<> DownloadBloc::transfer(DownloadModel model) {
    QPointer<DownloadBloc> self(this);
    if (!FileService::staysInFolder(model.fileName)) {
        // The name comes from the shop: one that would leave the audiobook's folder is never
        // written.
        add(Stopped{model.url, trKey("audio.bad_file_name", {model.fileName})});
        co_return;
    }
    auto running = std::make_shared<Transfer>();
    // Registered before the wait so that `cancelled` can find and abort it.
    transfers_[model.url] = running;
    files_.openAudioDir(model.bookId);
    const QString path = files_.getAudioPath(model.bookId, model.fileName);
    auto onProgress = [self, running, model](qint64 chunk, qint64 received, qint64 total) {
        if (!self || running->cancel->isCancelled())
            throw TransferCancelled();
        self->add(Downloading{model.withProgress(received, chunk, total)});
    };
    // The item's size is the catalogue's until the first report.
    const qint64 limit = DownloadLimit::forSize(model.total, DownloadLimit::kTrackCeiling);
    const auto result =
        co_await api_.downloadStream(model.url, onProgress, path, limit, running->cancel);
    // A cancelled item has already been removed by `cancelled`, which also moved the queue on, so
    // no `Stopped` is sent. Returning before the erase matters too: if the url was queued again
    // meanwhile, the map entry belongs to the newer transfer.
    if (!self || running->cancel->isCancelled())
        co_return;
    transfers_.erase(model.url);
    // Callbacks run before `Stopped` is added, so the url is still in the queue while they run.
    // One of them may destroy this object, hence the second check of `self`.
    if (result.isRight())
        runOnDone(model.url);
    if (!self)
        co_return;
    add(Stopped{model.url, result.isLeft() ? downloadErrorText(result.left()) : QString()});
}

void DownloadBloc::runOnDone(const QString& url) {
    const auto found = onDone_.find(url);
    if (found == onDone_.end())
        return;
    // The callbacks are moved out and their entry erased before any is called, so one that queues
    // the same url again adds to a fresh entry instead of changing the list being walked. The loop
    // uses locals only.
    const std::vector<std::function<void()>> actions = std::move(found->second);
    onDone_.erase(found);
    for (const auto& action : actions)
        action();
}

// `downloads` and `queue` describe the same items in the same order, so both helpers change them
// together.
void DownloadBloc::remove(DownloadState& state, const QString& url) {
    state.downloads.removeIf([&](const DownloadModel& item) { return item.url == url; });
    state.queue.removeAll(url);
}

void DownloadBloc::append(DownloadState& state, const DownloadModel& model) {
    // A duplicate keeps its present place and its first model; the new size is ignored.
    if (state.queue.contains(model.url))
        return;
    state.downloads.append(model);
    state.queue.append(model.url);
}
