#include "core/storage/HiveService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <memory>

#include "core/storage/AppPref.h"
#include "core/storage/BoxDecryptionError.h"
#include "features/audio/data/AudioItemModelAdapter.h"
#include "features/audio/data/AudioModelAdapter.h"
#include "features/authors/data/AuthorModelAdapter.h"
#include "features/books/data/BookModelAdapter.h"
#include "platform/CredentialStore.h"

namespace {

Q_LOGGING_CATEGORY(lcHive, "ebook.storage")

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
    auto store = std::make_unique<BoxStore>(QDir::cleanPath(storeFolder));
    recordTypes(*store);
    store->openRegisteredBoxes(kRecordBoxes);

    std::optional<QByteArray> key;
    QString unavailable;
    try {
        key = co_await settingsKey(credentials);
    } catch (const CredentialStoreError& error) {
        unavailable = QString::fromUtf8(error.what());
    }
    UntypedBox& settings =
        key ? openSettingsBox(*store, *key) : openTemporarySettings(*store, unavailable);
    openStore() = std::move(store);
    AppPref::attach(&settings);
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
    qCWarning(lcHive).noquote() << "The credential store cannot be used (" << reason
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
    try {
        return store.openUntypedBox(kPrefBox, BoxEncryption(key));
    } catch (const BoxDecryptionError& error) {
        // Without its key the box is unreadable for good (the credential entry was lost or
        // replaced). It is kept aside, so nothing is deleted, and the settings start afresh.
        const QString keptAs = moveAside(store.pathOf(kPrefBox));
        qCWarning(lcHive).noquote()
            << "The settings box cannot be decrypted with the stored key (" << error.message()
            << "); it was moved to" << keptAs << "and the settings start empty.";
    }
    return store.openUntypedBox(kPrefBox, BoxEncryption(key));
}

QString HiveService::moveAside(const QString& boxPath) {
    const QFileInfo file(boxPath);
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString stem = file.dir().filePath(kPrefBox + QStringLiteral(".unreadable-") + stamp);
    QString target = stem + QStringLiteral(".box.sqlite");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("-%1.box.sqlite").arg(n);

    if (!QFile::rename(boxPath, target))
        throw BoxStoreError(QStringLiteral("cannot move the unreadable settings box %1 aside to %2")
                                .arg(boxPath, target));
    for (const QString& suffix : kCompanionSuffixes)
        if (QFileInfo::exists(boxPath + suffix))
            QFile::rename(boxPath + suffix, target + suffix);
    return target;
}
