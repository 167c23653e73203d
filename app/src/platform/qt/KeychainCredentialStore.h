#pragma once

#include <QString>

#include "platform/CredentialStore.h"

namespace QKeychain {
class Job;
}

// The system keyring (Windows Credential Manager, macOS Keychain, Secret Service) through
// qtkeychain. A missing entry reads as nothing; every other failure throws
// KeyringError, telling a keyring that refused (locked, access denied) from one that
// could not be reached (no keyring on the machine, its service not running).
class KeychainCredentialStore : public CredentialStore {
public:
    static inline const QString kService = QStringLiteral("Varaqon eBook");

    explicit KeychainCredentialStore(QString service = kService);
    ~KeychainCredentialStore() override;

    QCoro::Task<std::optional<QString>> read(const QString& entry) override;
    QCoro::Task<> write(const QString& entry, const QString& secret) override;
    QCoro::Task<> remove(const QString& entry) override;

private:
    struct Outcome;

    QCoro::Task<Outcome> run(QKeychain::Job* job);
    // Throws KeyringError unless the outcome is success (or, where `missingIsFine`,
    // a missing entry).
    static void check(const Outcome& outcome, const QString& operation, bool missingIsFine);

    QString service_;
};
