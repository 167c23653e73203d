/*
 * Routes each credential operation to the keyring or the file and remembers the choice in
 * backend_. The operations try the keyring unless the file was already chosen, and hand a
 * KeyringError to giveWayToFile, which either throws or sets backend_ to the file and lets the
 * operation go on there. Once the keyring has answered, its later failures go to the caller.
 */
#include "platform/qt/FallbackCredentialStore.h"

#include "core/LogCategories.h"
#include "platform/KeyringError.h"

FallbackCredentialStore::FallbackCredentialStore(std::unique_ptr<CredentialStore> keyring,
                                                 std::unique_ptr<CredentialStore> file)
    : keyring_(std::move(keyring)), file_(std::move(file)) {}

FallbackCredentialStore::~FallbackCredentialStore() = default;

// For the entry "token" the note is named "token@keyring"; it lies in the same file as the real
// entries.
QString FallbackCredentialStore::keyringNoteOf(const QString& entry) {
    return entry + QStringLiteral("@keyring");
}

QCoro::Task<> FallbackCredentialStore::giveWayToFile(const QString& entry,
                                                     const KeyringError& error) {
    if (backend_ == Backend::keyring || error.kind() == KeyringError::Kind::refused)
        throw error;
    // This read can throw too, for instance on a damaged file; backend_ then stays as it was and
    // the next operation asks the keyring again.
    const auto note = co_await file_->read(keyringNoteOf(entry));
    if (note)
        throw KeyringError(QStringLiteral("the entry \"%1\" is kept in the system keyring, which "
                                          "cannot be used now (%2)")
                               .arg(entry, QString::fromUtf8(error.what())),
                           error.kind());
    // Another operation may have switched to the file during the wait above; the check keeps it
    // from warning a second time.
    if (backend_ == Backend::unknown)
        qCWarning(lcCredentials).noquote()
            << "No system keyring can be reached (" << error.what()
            << "); credentials are kept in a file readable by this user only.";
    backend_ = Backend::file;
}

QCoro::Task<> FallbackCredentialStore::noteKeptInKeyring(const QString& entry) {
    // The note only makes a later outage an error instead of a missing entry; failing to
    // write it must not fail the keyring operation that succeeded.
    try {
        // Looking first spares a rewrite of the file each time the entry is read from the keyring.
        const auto note = co_await file_->read(keyringNoteOf(entry));
        if (!note)
            co_await file_->write(keyringNoteOf(entry), QStringLiteral("1"));
    } catch (const CredentialStoreError& error) {
        qCWarning(lcCredentials).noquote()
            << "Cannot note that" << entry << "is kept in the keyring:" << error.what();
    }
}

QCoro::Task<std::optional<QString>> FallbackCredentialStore::read(const QString& entry) {
    if (backend_ != Backend::file) {
        // A catch handler may not contain co_await, so the error is copied out and dealt with
        // after the try block.
        std::optional<KeyringError> failure;
        try {
            std::optional<QString> secret = co_await keyring_->read(entry);
            // Reached for a missing entry as well: an answer of "nothing" still shows that the
            // keyring works.
            backend_ = Backend::keyring;
            if (secret) {
                co_await noteKeptInKeyring(entry);
                co_return secret;
            }
        } catch (const KeyringError& error) {
            failure = error;
        }
        if (failure)
            co_await giveWayToFile(entry, *failure);
    }
    co_return co_await file_->read(entry);
}

QCoro::Task<> FallbackCredentialStore::write(const QString& entry, const QString& secret) {
    if (backend_ != Backend::file) {
        std::optional<KeyringError> failure;
        try {
            co_await keyring_->write(entry, secret);
            backend_ = Backend::keyring;
        } catch (const KeyringError& error) {
            failure = error;
        }
        // On success the operation ends here, so the secret itself is not written to the file.
        if (!failure) {
            co_await noteKeptInKeyring(entry);
            co_return;
        }
        co_await giveWayToFile(entry, *failure);
    }
    co_await file_->write(entry, secret);
}

QCoro::Task<> FallbackCredentialStore::remove(const QString& entry) {
    if (backend_ != Backend::file) {
        std::optional<KeyringError> failure;
        try {
            co_await keyring_->remove(entry);
            backend_ = Backend::keyring;
        } catch (const KeyringError& error) {
            failure = error;
        }
        if (failure)
            co_await giveWayToFile(entry, *failure);
    }
    // An entry written while the keyring was unreachable may still be in the file.
    co_await file_->remove(entry);
    // If the note stayed, the removed entry would read as an error instead of as missing while the
    // keyring is unreachable.
    co_await file_->remove(keyringNoteOf(entry));
}
