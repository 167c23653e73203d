#pragma once

#include <QString>
#include <memory>

#include "platform/CredentialStore.h"

class KeyringError;

// The system keyring, with a user-only file for machines that have none.
//
// The first operation tells which one holds the entries. A keyring that cannot be reached
// (none on the machine, its service not running) gives way to the file, except for an entry
// the keyring is known to hold: the file keeps a note of every entry written to or read from
// the keyring, and such an entry reads as an error, never as missing, while the keyring is
// down. A keyring that refuses (locked, prompt dismissed) is always an error. So a keyring
// that is down for one start never makes the caller believe its entry is gone.
//
// An entry missing from the keyring is also looked up in the file, so one written while the
// keyring was unreachable is still found.
class FallbackCredentialStore : public CredentialStore {
public:
    FallbackCredentialStore(std::unique_ptr<CredentialStore> keyring,
                            std::unique_ptr<CredentialStore> file);
    ~FallbackCredentialStore() override;

    QCoro::Task<std::optional<QString>> read(const QString& entry) override;
    QCoro::Task<> write(const QString& entry, const QString& secret) override;
    QCoro::Task<> remove(const QString& entry) override;

    // True once the keyring was found unreachable and the file is in use.
    bool usesFile() const { return backend_ == Backend::file; }

    // The file's name for the note that `entry` lives in the keyring.
    static QString keyringNoteOf(const QString& entry);

private:
    enum class Backend { unknown, keyring, file };

    // After a keyring failure: rethrows it unless the keyring was unreachable on the first
    // operation and does not hold `entry`; otherwise the file is used from now on.
    QCoro::Task<> giveWayToFile(const QString& entry, const KeyringError& error);
    QCoro::Task<> noteKeptInKeyring(const QString& entry);

    std::unique_ptr<CredentialStore> keyring_;
    std::unique_ptr<CredentialStore> file_;
    Backend backend_ = Backend::unknown;
};
