/*
 * Keeps the credentials in one JSON file that is read and rewritten as a whole. Each operation
 * starts from a fresh load; write and remove change that copy and pass it to save, so nothing is
 * cached between calls. The operations contain no co_await, so their file work runs straight
 * through. A file that cannot be read, parsed or written makes fail throw.
 */
#include "platform/qt/KeyFileCredentialStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/LogCategories.h"

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

[[noreturn]] void fail(const QString& message) {
    throw CredentialStoreError(message);
}

}  // namespace

KeyFileCredentialStore::KeyFileCredentialStore()
    : KeyFileCredentialStore(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)) {}

KeyFileCredentialStore::KeyFileCredentialStore(QString folder) : folder_(std::move(folder)) {}

QString KeyFileCredentialStore::filePath() const {
    return QDir(folder_).filePath(QStringLiteral("credentials"));
}

QCoro::Task<std::optional<QString>> KeyFileCredentialStore::read(const QString& entry) {
    const QJsonObject entries = load();
    const QJsonValue secret = entries.value(entry);
    // An absent entry gives an undefined value, so it ends here, as does a value that is not a
    // string.
    if (!secret.isString())
        co_return std::nullopt;
    co_return secret.toString();
}

QCoro::Task<> KeyFileCredentialStore::write(const QString& entry, const QString& secret) {
    QJsonObject entries = load();
    entries.insert(entry, secret);
    save(entries);
    co_return;
}

QCoro::Task<> KeyFileCredentialStore::remove(const QString& entry) {
    QJsonObject entries = load();
    // Returning before save means that removing an unknown entry neither creates nor rewrites the
    // file.
    if (!entries.contains(entry))
        co_return;
    entries.remove(entry);
    save(entries);
}

// A damaged file is reported, never overwritten: it may hold other entries.
QJsonObject KeyFileCredentialStore::load() const {
    QFile file(filePath());
    if (!file.exists())
        return {};
    // Qt reports the current user's rights as separate User flags, so these are masked out beside
    // the owner's. Mode 0600 then leaves nothing, while 0644 leaves the read flags of group and
    // others and is tightened.
    if ((file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) !=
        0) {
        qCWarning(lcCredentials).noquote() << "The credential file" << file.fileName()
                                           << "was readable by others; it is now owner-only.";
        file.setPermissions(kOwnerOnly);
    }
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the credential file %1: %2")
                 .arg(file.fileName(), file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A file of zero length does not parse and so counts as damaged, and so does valid JSON whose
    // root is an array.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail(QStringLiteral("the credential file %1 is damaged").arg(file.fileName()));
    return document.object();
}

void KeyFileCredentialStore::save(const QJsonObject& entries) const {
    if (!QDir().mkpath(folder_))
        fail(QStringLiteral("cannot create the folder %1 for the credential file").arg(folder_));
    // QSaveFile writes to a temporary file that takes the place of the old one in commit(), so a
    // failure before that leaves the earlier credentials as they were.
    QSaveFile file(filePath());
    // The permissions are set on the new file before any secret is written to it.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly) ||
        file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        fail(QStringLiteral("cannot write the credential file %1: %2")
                 .arg(file.fileName(), file.errorString()));
}
