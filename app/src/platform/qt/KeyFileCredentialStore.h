#pragma once

#include <QJsonObject>
#include <QString>

#include "platform/CredentialStore.h"

// Credentials in a file readable by the user only (mode 0600), for systems without a
// keyring. The file "credentials" holds one JSON object from entry name to secret.
class KeyFileCredentialStore : public CredentialStore {
public:
    // In the program's per-user configuration folder.
    KeyFileCredentialStore();
    explicit KeyFileCredentialStore(QString folder);

    QCoro::Task<std::optional<QString>> read(const QString& entry) override;
    QCoro::Task<> write(const QString& entry, const QString& secret) override;
    QCoro::Task<> remove(const QString& entry) override;

    QString filePath() const;

private:
    QJsonObject load() const;
    void save(const QJsonObject& entries) const;

    QString folder_;
};
