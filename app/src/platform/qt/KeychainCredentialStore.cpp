#include "platform/qt/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>
#include <QCoro/QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcKeychain, "ebook.credentials")

}  // namespace

struct KeychainCredentialStore::Outcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString secret;
};

KeychainCredentialStore::KeychainCredentialStore(std::unique_ptr<CredentialStore> fallback,
                                                 QString service)
    : fallback_(std::move(fallback)), service_(std::move(service)) {}

KeychainCredentialStore::~KeychainCredentialStore() = default;

QCoro::Task<KeychainCredentialStore::Outcome> KeychainCredentialStore::run(QKeychain::Job* job) {
    job->setAutoDelete(false);
    job->setInsecureFallback(false);  // never qtkeychain's plain-text settings file
    QPointer<QKeychain::Job> guard(job);
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, job, [&finished] { finished = true; });
    job->start();
    if (!finished)
        co_await qCoro(job, &QKeychain::Job::finished);
    Outcome outcome{
        QKeychain::OtherError, QStringLiteral("the keyring request ended unexpectedly"), {}};
    if (guard) {
        outcome.error = job->error();
        outcome.errorText = job->errorString();
        if (auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(job))
            outcome.secret = reading->textData();
        job->deleteLater();
    }
    co_return outcome;
}

bool KeychainCredentialStore::keepKeyring(const Outcome& outcome, const QString& operation) {
    switch (outcome.error) {
        case QKeychain::NoError:
        case QKeychain::EntryNotFound:
            backend_ = Backend::keyring;
            return true;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
        case QKeychain::OtherError:
            if (backend_ == Backend::unknown) {
                qCWarning(lcKeychain).noquote()
                    << "No system keyring is available (" << outcome.errorText
                    << "); credentials are kept in a file readable by this user only.";
                backend_ = Backend::fallback;
                return false;
            }
            break;
        default:
            break;
    }
    throw std::runtime_error(QStringLiteral("the system keyring could not %1 the entry: %2")
                                 .arg(operation, outcome.errorText)
                                 .toStdString());
}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(const QString& entry) {
    if (backend_ != Backend::fallback) {
        auto* job = new QKeychain::ReadPasswordJob(service_);
        job->setKey(entry);
        const Outcome outcome = co_await run(job);
        if (keepKeyring(outcome, QStringLiteral("read"))) {
            if (outcome.error == QKeychain::NoError)
                co_return outcome.secret;
        }
    }
    co_return co_await fallback_->read(entry);
}

QCoro::Task<> KeychainCredentialStore::write(const QString& entry, const QString& secret) {
    if (backend_ != Backend::fallback) {
        auto* job = new QKeychain::WritePasswordJob(service_);
        job->setKey(entry);
        job->setTextData(secret);
        if (keepKeyring(co_await run(job), QStringLiteral("write")))
            co_return;
    }
    co_await fallback_->write(entry, secret);
}

QCoro::Task<> KeychainCredentialStore::remove(const QString& entry) {
    if (backend_ != Backend::fallback) {
        auto* job = new QKeychain::DeletePasswordJob(service_);
        job->setKey(entry);
        keepKeyring(co_await run(job), QStringLiteral("remove"));
    }
    // An entry written while the keyring was missing may still be in the file.
    co_await fallback_->remove(entry);
}
