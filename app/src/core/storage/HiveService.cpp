#include "core/storage/HiveService.h"

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <exception>
#include <memory>

#include "core/LogCategories.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxDamagedError.h"
#include "core/storage/BoxDecryptionError.h"
#include "features/audio/data/AudioItemModelAdapter.h"
#include "features/audio/data/AudioModelAdapter.h"
#include "features/authors/data/AuthorModelAdapter.h"
#include "features/books/data/BookModelAdapter.h"
#include "platform/CredentialStore.h"

namespace {

std::unique_ptr<BoxStore>& openStore() {
    static std::unique_ptr<BoxStore> store;
    return store;
}

// Why the settings of this run are not kept; empty while they are.
QString& temporaryReason() {
    static QString reason;
    return reason;
}

// SQLite keeps these beside a database file; they move with it.
const QStringList kCompanionSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm"),
                                     QStringLiteral("-journal")};

}  // namespace

void HiveService::registerRecordTypes(BoxStore& store) {
    // One line per record type; the ids are part of the stored format and never change.
    store.registerAdapter(BookModelAdapter{}, kBooks);            // type id 0
    store.registerAdapter(AuthorModelAdapter{}, kAuthors);        // type id 1
    store.registerAdapter(AudioModelAdapter{}, kAudios);          // type id 2
    store.registerAdapter(AudioItemModelAdapter{}, kAudioItems);  // type id 3
}

QCoro::Task<> HiveService::init(QString storeFolder, CredentialStore& credentials,
                                RecordTypes recordTypes) {
    close();
    // The record boxes, the whole catalogue among them, are read on a pool thread while this
    // thread fetches the settings key. This thread also stays free for the UI engine's loader
    // thread, which waits on it to set up each Qt Quick plug-in it loads at start.
    QCoro::Task<std::unique_ptr<BoxStore>> opening =
        openRecordBoxesAside(std::move(storeFolder), std::move(recordTypes));

    std::optional<QByteArray> key;
    QString unavailable;
    try {
        key = co_await settingsKey(credentials);
    } catch (const CredentialStoreError& error) {
        unavailable = QString::fromUtf8(error.what());
    }
    std::unique_ptr<BoxStore> store = co_await std::move(opening);
    UntypedBox& settings =
        key ? openSettingsBox(*store, *key) : openTemporarySettings(*store, unavailable);
    openStore() = std::move(store);
    AppPref::attach(&settings);
    // Before anything reads the session: a request must never carry the token of half a one.
    co_await AppPref::discardHalfSession();
}

QCoro::Task<std::unique_ptr<BoxStore>> HiveService::openRecordBoxesAside(QString storeFolder,
                                                                         RecordTypes recordTypes) {
    struct Opening {
        std::unique_ptr<BoxStore> store;
        std::exception_ptr error;
        QPromise<void> done;
    };
    auto opening = std::make_shared<Opening>();
    QFuture<void> done = opening->done.future();
    opening->done.start();
    QThread* home = QThread::currentThread();
    QThreadPool::globalInstance()->start([opening, home, storeFolder, recordTypes] {
        try {
            opening->store = openRecordBoxes(storeFolder, recordTypes);
            opening->store->moveBoxesToThread(home);
        } catch (...) {
            opening->error = std::current_exception();
        }
        opening->done.finish();
    });
    co_await done;
    if (opening->error)
        std::rethrow_exception(opening->error);
    co_return std::move(opening->store);
}

std::unique_ptr<BoxStore> HiveService::openRecordBoxes(const QString& storeFolder,
                                                       const RecordTypes& recordTypes) {
    auto store = std::make_unique<BoxStore>(QDir::cleanPath(storeFolder));
    recordTypes(*store);
    for (const QString& name : kRecordBoxes)
        openOrSetAside(*store, name, [&] { store->openRegisteredBoxes({name}); });
    return store;
}

bool HiveService::isInitialized() {
    return openStore() != nullptr;
}

BoxStore& HiveService::store() {
    if (!openStore())
        throw BoxStoreError(QStringLiteral("the local stores are not open"));
    return *openStore();
}

bool HiveService::settingsAreTemporary() {
    return !temporaryReason().isEmpty();
}

QString HiveService::temporarySettingsReason() {
    return temporaryReason();
}

void HiveService::close() {
    AppPref::attach(nullptr);
    openStore().reset();
    temporaryReason().clear();
}

UntypedBox& HiveService::openTemporarySettings(BoxStore& store, const QString& reason) {
    // Making a new key now would make the stored settings unreadable for good; the next start
    // with a working credential store finds them as they were.
    qCWarning(lcStorage).noquote() << "The credential store cannot be used (" << reason
                                   << "); the settings start from their defaults for this run and"
                                   << "are not saved. The settings box is left as it is.";
    temporaryReason() = reason.isEmpty() ? QStringLiteral("the credential store failed") : reason;
    return store.openUntypedMemoryBox(kPrefBox);
}

QCoro::Task<QByteArray> HiveService::settingsKey(CredentialStore& credentials) {
    const std::optional<QString> stored = co_await credentials.read(kKeyEntry);
    if (!stored) {
        // No entry at all (the first start, or the entry was deleted). A key that cannot be
        // written is not used: the box would be unreadable at the next start.
        const QByteArray key = BoxEncryption::generateKey();
        co_await credentials.write(kKeyEntry, QString::fromLatin1(key.toBase64()));
        co_return key;
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(stored->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != BoxEncryption::kKeySize)
        throw BoxStoreError(
            QStringLiteral("the settings key in the credential store (entry \"%1\") is not %2 "
                           "bytes of standard Base64")
                .arg(kKeyEntry)
                .arg(BoxEncryption::kKeySize));
    co_return decoded.decoded;
}

UntypedBox& HiveService::openSettingsBox(BoxStore& store, const QByteArray& key) {
    openOrSetAside(store, kPrefBox, [&] { store.openUntypedBox(kPrefBox, BoxEncryption(key)); });
    return store.box<QCborValue>(kPrefBox);
}

void HiveService::openOrSetAside(BoxStore& store, const QString& name,
                                 const std::function<void()>& open) {
    QString reason;
    try {
        open();
        return;
    } catch (const BoxDecryptionError& error) {
        reason = error.message();
    } catch (const BoxDamagedError& error) {
        reason = error.message();
    }
    // The file is unreadable for good: damaged, someone else's, or encrypted under a lost key.
    // It is kept aside, so nothing is deleted, and the box starts empty (the catalogue boxes
    // are filled from the server again). Errors of the disk or folder are not handled here.
    const QString keptAs = moveAside(store.pathOf(name), name);
    qCWarning(lcStorage).noquote()
        << QStringLiteral(
               "The box \"%1\" cannot be read (%2); it was moved to %3 and starts empty.")
               .arg(name, reason, keptAs);
    open();
}

QString HiveService::moveAside(const QString& boxPath, const QString& boxName) {
    const QFileInfo file(boxPath);
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString stem = file.dir().filePath(boxName + QStringLiteral(".unreadable-") + stamp);
    QString target = stem + QStringLiteral(".box.sqlite");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("-%1.box.sqlite").arg(n);

    if (!QFile::rename(boxPath, target))
        throw BoxStoreError(
            QStringLiteral("cannot move the unreadable box %1 aside to %2").arg(boxPath, target));
    for (const QString& suffix : kCompanionSuffixes)
        if (QFileInfo::exists(boxPath + suffix))
            QFile::rename(boxPath + suffix, target + suffix);
    return target;
}
