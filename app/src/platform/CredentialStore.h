#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

// The credential store cannot be used now (keyring locked or not running, a prompt dismissed,
// a damaged key file). Unlike a missing entry this says nothing about what it holds.
class CredentialStoreError : public std::runtime_error {
public:
    explicit CredentialStoreError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

// The operating system's secure credential store (one entry per name).
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // The stored secret, or nothing when there is no entry. Every operation throws
    // CredentialStoreError when the store itself cannot be used.
    virtual QCoro::Task<std::optional<QString>> read(const QString& entry) = 0;
    virtual QCoro::Task<> write(const QString& entry, const QString& secret) = 0;
    virtual QCoro::Task<> remove(const QString& entry) = 0;
};
