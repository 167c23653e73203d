#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The operating system's secure credential store (one entry per name).
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // The stored secret, or nothing when there is no entry. Throws std::runtime_error when
    // the store itself cannot be used.
    virtual QCoro::Task<std::optional<QString>> read(const QString& entry) = 0;
    virtual QCoro::Task<> write(const QString& entry, const QString& secret) = 0;
    virtual QCoro::Task<> remove(const QString& entry) = 0;
};
