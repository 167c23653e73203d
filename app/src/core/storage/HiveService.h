#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/storage/BoxStore.h"

class CredentialStore;

// Opens the program's local stores at start: the record boxes and the encrypted settings
// box, whose key lives in the operating system's credential store. The stores stay open for
// the rest of the run.
class HiveService {
public:
    static inline const QString kBooks = QStringLiteral("books");
    static inline const QString kAuthors = QStringLiteral("authors");
    static inline const QString kAudios = QStringLiteral("audios");
    static inline const QString kAudioItems = QStringLiteral("audio_items");
    static inline const QString kPrefBox = QStringLiteral("pref_box");
    // The credential-store entry holding the settings box key as standard Base64.
    static inline const QString kKeyEntry = QStringLiteral("pref_box_key");
    // The record boxes, in the order they are opened.
    static inline const QStringList kRecordBoxes{kBooks, kAudios, kAudioItems, kAuthors};

    using RecordTypes = std::function<void(BoxStore&)>;

    // Registers every record type of the program with its fixed type id and its box.
    static void registerRecordTypes(BoxStore& store);

    // Opens the store in `storeFolder` (created when missing): registers the record types,
    // opens the record boxes, then the settings box with the key from `credentials` (made on
    // the first start) and attaches it to AppPref, removing half a session from it
    // (AppPref::discardHalfSession). A box file that is damaged (not a database,
    // malformed, another program's database) and a settings box that does not decrypt with
    // the stored key are moved aside under a dated name and started empty; damaged records
    // inside a good box are skipped. When the credential store cannot be used (keyring locked
    // or not running, prompt dismissed), no key is made and the box file is left untouched:
    // the settings of this run start from their defaults in memory and are not kept
    // (settingsAreTemporary()). Throws BoxStoreError when a box cannot be opened (disk,
    // folder, another process) or the stored key is not 32 bytes of valid Base64.
    static QCoro::Task<> init(QString storeFolder, CredentialStore& credentials,
                              RecordTypes recordTypes = &HiveService::registerRecordTypes);

    static bool isInitialized();
    // True when the settings of this run live in memory only because the credential store
    // could not be used; the reason names its failure.
    static bool settingsAreTemporary();
    static QString temporarySettingsReason();
    // The open store; throws BoxStoreError before init().
    static BoxStore& store();
    // Closes every box and detaches AppPref (a later init() opens them again).
    static void close();

private:
    // Makes the store and opens its record boxes on a pool thread; the boxes are then handed
    // to the calling thread. Errors are thrown here as they would be on the pool thread.
    static QCoro::Task<std::unique_ptr<BoxStore>> openRecordBoxesAside(QString storeFolder,
                                                                       RecordTypes recordTypes);
    static std::unique_ptr<BoxStore> openRecordBoxes(const QString& storeFolder,
                                                     const RecordTypes& recordTypes);
    static QCoro::Task<QByteArray> settingsKey(CredentialStore& credentials);
    static UntypedBox& openTemporarySettings(BoxStore& store, const QString& reason);
    static UntypedBox& openSettingsBox(BoxStore& store, const QByteArray& key);
    // Runs `open`; when the box file is unreadable, moves it aside and runs `open` again.
    static void openOrSetAside(BoxStore& store, const QString& name,
                               const std::function<void()>& open);
    static QString moveAside(const QString& boxPath, const QString& boxName);
};
