/*
 * Turns qtkeychain's signal-based jobs into operations that can be awaited. Each operation creates
 * a job for service_ and the entry and gives it to run, which starts it, waits for its end and
 * copies the result into an Outcome; check then throws for the errors that matter. run also
 * disposes of the job, so a caller must not touch it afterwards.
 */
#include "platform/qt/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>
#include <QCoro/QCoroSignal>
#include <QPointer>

#include "platform/KeyringError.h"

struct KeychainCredentialStore::Outcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString secret;
};

KeychainCredentialStore::KeychainCredentialStore(QString service) : service_(std::move(service)) {}

KeychainCredentialStore::~KeychainCredentialStore() = default;

QCoro::Task<KeychainCredentialStore::Outcome> KeychainCredentialStore::run(QKeychain::Job* job) {
    // With automatic deletion off, the job outlives its finished signal and its results can still
    // be read below; deleteLater then frees it.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);  // never qtkeychain's plain-text settings file
    QPointer<QKeychain::Job> guard(job);
    bool finished = false;
    // Connected before start(), because a job may finish inside that call. Waiting for a signal
    // that has already been sent would not end, hence the flag.
    QObject::connect(job, &QKeychain::Job::finished, job, [&finished] { finished = true; });
    job->start();
    if (!finished)
        co_await qCoro(job, &QKeychain::Job::finished);
    // These values stand if the job has been destroyed by now: guard is then null and there is
    // nothing to ask.
    Outcome outcome{
        QKeychain::OtherError, QStringLiteral("the keyring request ended unexpectedly"), {}};
    if (guard) {
        outcome.error = job->error();
        outcome.errorText = job->errorString();
        // Other kinds of job give a null cast, and the secret stays empty.
        if (auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(job))
            outcome.secret = reading->textData();
        job->deleteLater();
    }
    co_return outcome;
}

void KeychainCredentialStore::check(const Outcome& outcome, const QString& operation,
                                    bool missingIsFine) {
    if (outcome.error == QKeychain::NoError)
        return;
    if (outcome.error == QKeychain::EntryNotFound && missingIsFine)
        return;
    // Only the two denials count as refused. Any other error that gets here, such as
    // NoBackendAvailable, counts as unreachable, which is the kind that lets
    // FallbackCredentialStore turn to its file.
    const bool refused =
        outcome.error == QKeychain::AccessDenied || outcome.error == QKeychain::AccessDeniedByUser;
    throw KeyringError(QStringLiteral("the system keyring could not %1 the entry: %2")
                           .arg(operation, outcome.errorText),
                       refused ? KeyringError::Kind::refused : KeyringError::Kind::unreachable);
}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(const QString& entry) {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(entry);
    const Outcome outcome = co_await run(job);
    check(outcome, QStringLiteral("read"), true);
    if (outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return outcome.secret;
}

QCoro::Task<> KeychainCredentialStore::write(const QString& entry, const QString& secret) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(entry);
    job->setTextData(secret);
    check(co_await run(job), QStringLiteral("write"), false);
}

QCoro::Task<> KeychainCredentialStore::remove(const QString& entry) {
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(entry);
    // A missing entry is accepted, so removing the same entry twice is no error.
    check(co_await run(job), QStringLiteral("remove"), true);
}
