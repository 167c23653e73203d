#pragma once

#include <QString>
#include <memory>

#include "platform/CredentialStore.h"

namespace QKeychain {
class Job;
}

// The system keyring (Windows Credential Manager, macOS Keychain, Secret Service) through
// qtkeychain. When the system has no keyring (no Secret Service on the session bus), which
// the first operation finds out, every operation goes to `fallback` instead (a user-only
// key file). An entry missing from the keyring is also looked up in the fallback, so a key
// written while the keyring was unavailable is still found.
class KeychainCredentialStore : public CredentialStore {
public:
    static inline const QString kService = QStringLiteral("Varaqon eBook");

    explicit KeychainCredentialStore(std::unique_ptr<CredentialStore> fallback,
                                     QString service = kService);
    ~KeychainCredentialStore() override;

    QCoro::Task<std::optional<QString>> read(const QString& entry) override;
    QCoro::Task<> write(const QString& entry, const QString& secret) override;
    QCoro::Task<> remove(const QString& entry) override;

    // True once the keyring was found missing and the fallback is in use.
    bool usesFallback() const { return backend_ == Backend::fallback; }

private:
    enum class Backend { unknown, keyring, fallback };
    struct Outcome;

    QCoro::Task<Outcome> run(QKeychain::Job* job);
    // Whether to go on with the keyring after `outcome`; switches to the fallback when the
    // keyring turned out to be missing, throws when it refused the operation.
    bool keepKeyring(const Outcome& outcome, const QString& operation);

    std::unique_ptr<CredentialStore> fallback_;
    QString service_;
    Backend backend_ = Backend::unknown;
};
