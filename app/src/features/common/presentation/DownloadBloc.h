#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/bloc/Bloc.h"
#include "core/data/TransferCancel.h"
#include "core/qml/EngineObjects.h"
#include "features/common/presentation/DownloadEvent.h"
#include "features/common/presentation/DownloadState.h"

class ApiService;
class FileService;

// The one queue of audio track downloads for the whole program: fetches one file at a time
// into the audiobook's folder (audio folder / book id / file name) and publishes which item
// runs and how far it has got.
//
// What callers can rely on:
// - at most one transfer runs; a queue with waiting items never stays idle: when the running
//   item ends (written, failed or cancelled) the first waiting item starts at once;
// - a url is in `queue` from the moment it is added until its transfer ends or it is
//   cancelled, and `currentDownloading.url` equals it while it runs;
// - onDone runs once, after the item's file has been written, also for an item that had to
//   wait; a cancelled item's onDone never runs;
// - a cancelled transfer is aborted and leaves no file; a failed one leaves no file either,
//   drops out of the queue and is named in `lastFailure`;
// - a transfer stops and fails once it brings more than the track's size in the catalogue
//   allows (DownloadLimit), so a file server whose answer never ends cannot fill the disk.
class DownloadBloc : public BLOC_BASE(DownloadEvent, DownloadState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY stateChanged)
    Q_PROPERTY(qint64 currentReceived READ currentReceived NOTIFY stateChanged)
    Q_PROPERTY(qint64 currentTotal READ currentTotal NOTIFY stateChanged)
    Q_PROPERTY(qint64 currentChunkBytes READ currentChunkBytes NOTIFY stateChanged)
    Q_PROPERTY(QStringList queue READ queue NOTIFY stateChanged)
    Q_PROPERTY(QString lastFailedUrl READ lastFailedUrl NOTIFY stateChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY stateChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static DownloadBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<DownloadBloc>(engine);
    }

    DownloadBloc(ApiService& api, FileService& files, QObject* parent = nullptr);

    QString currentUrl() const { return state().currentDownloading.url; }
    qint64 currentReceived() const { return state().currentDownloading.received; }
    qint64 currentTotal() const { return state().currentDownloading.total; }
    qint64 currentChunkBytes() const { return state().currentDownloading.chunkBytes; }
    QStringList queue() const { return state().queue; }
    QString lastFailedUrl() const { return state().lastFailure.url; }
    QString lastError() const { return state().lastFailure.message; }

    Q_INVOKABLE bool isQueued(const QString& url) const { return state().isQueued(url); }
    Q_INVOKABLE void addToQueue(const QString& url, qint64 bookId, qint64 fileSize,
                                bool addFirst = false, const QJSValue& onDone = QJSValue());
    Q_INVOKABLE void checkAndDownload(qint64 bookId, const QString& url, qint64 fileSize);
    Q_INVOKABLE void cancel(const QString& url, bool isLast = false);
    Q_INVOKABLE void cancelAll(const QStringList& urls);

protected:
    QCoro::Task<> onEvent(DownloadEvent event) override;

private:
    // One running transfer; a cancel aborts it at once.
    struct Transfer {
        std::shared_ptr<TransferCancel> cancel = std::make_shared<TransferCancel>();
    };

    QCoro::Task<> addToQueue(download_event::AddToQueue event);
    QCoro::Task<> addAll(const QList<DownloadModel>& items);
    QCoro::Task<> stopped(const download_event::Stopped& event);
    QCoro::Task<> cancelled(const QStringList& urls);
    void progress(const DownloadModel& model);
    // Fetches the item's file; publishes it as the running item first.
    QCoro::Task<> transfer(DownloadModel model);
    // Starts the first waiting item when nothing runs.
    QCoro::Task<> startNextIfIdle(DownloadState next);
    void runOnDone(const QString& url);

    static void remove(DownloadState& state, const QString& url);
    static void append(DownloadState& state, const DownloadModel& model);

    ApiService& api_;
    FileService& files_;
    std::map<QString, std::shared_ptr<Transfer>> transfers_;
    std::map<QString, std::vector<std::function<void()>>> onDone_;
};
