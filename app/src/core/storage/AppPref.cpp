/*
 * Maps typed settings onto one attached box of CBOR values. Reads go through stored(), which
 * answers nothing while no box is attached or the session key is withheld; the getters then check
 * the CBOR type and fall back to a default. Writes throw BoxStoreError without a box. attach() has
 * to come first, then discardHalfSession() before the session is used. The box pointer, the change
 * relay and the withheld flag are shared by the static methods.
 */
#include "core/storage/AppPref.h"

#include <QCborMap>
#include <cmath>

#include "core/LogCategories.h"
#include "core/storage/BoxStoreError.h"

namespace {

// Not owned: the box has to stay alive until attach() is called with another box or nullptr.
UntypedBox* settingsBox = nullptr;
QMetaObject::Connection changeRelay;
// Set when a half session found at start could not be removed: it then reads as absent for
// the rest of the run (or until the next sign-in).
bool sessionWithheld = false;

}  // namespace

void AppPref::attach(UntypedBox* box) {
    // Cuts off the previous box, whose later changes would otherwise still reach the notifier. On
    // the first call the connection is empty and nothing happens.
    QObject::disconnect(changeRelay);
    settingsBox = box;
    sessionWithheld = false;
    if (!box)
        return;
    changeRelay =
        QObject::connect(box, &BoxBase::changed, notifier(), [](const QList<BoxKey>& keys) {
            // A key that is not text is passed over, since keyChanged carries a string.
            for (const BoxKey& key : keys)
                if (key.isText())
                    emit notifier()->keyChanged(key.toText());
        });
}

AppPrefNotifier* AppPref::notifier() {
    static AppPrefNotifier instance;
    return &instance;
}

std::optional<QCborValue> AppPref::stored(const QString& key) {
    // Withholding hides the token and the user together; the other settings stay readable.
    if (!settingsBox || (sessionWithheld && (key == kToken || key == kUser)))
        return std::nullopt;
    return settingsBox->get(key);
}

// No part of the program writes a value of another type under a key; such a value is
// reported and read as absent.
void AppPref::warnWrongType(const QString& key, const QCborValue& value, const char* expected) {
    qCWarning(lcPref).noquote() << "Setting" << key << "holds CBOR type"
                                << static_cast<int>(value.type()) << "instead of" << expected
                                << "; its default is used.";
}

// Takes its arguments by value, so the coroutine owns them whatever the caller's references do.
// Being a coroutine, it delivers a missing box as an exception when the task is awaited.
QCoro::Task<> AppPref::write(QString key, QCborValue value) {
    if (!settingsBox)
        throw BoxStoreError(QStringLiteral("the settings box is not open"));
    co_await settingsBox->put(std::move(key), std::move(value));
}

QString AppPref::getString(const QString& key) {
    const std::optional<QCborValue> value = stored(key);
    if (!value)
        return {};
    if (value->isString())
        return value->toString();
    // A value stored by putBool reads as text too, the counterpart of getBool accepting text.
    if (value->isBool())
        return value->toBool() ? QStringLiteral("true") : QStringLiteral("false");
    warnWrongType(key, *value, "text");
    return {};
}

QCoro::Task<> AppPref::putString(const QString& key, const QString& value) {
    return write(key, QCborValue(value));
}

bool AppPref::getBool(const QString& key) {
    const std::optional<QCborValue> value = stored(key);
    if (!value)
        return false;
    if (value->isBool())
        return value->toBool();
    // The match is exact: "True" or "1" is reported as a wrong type and gives false.
    if (value->isString() &&
        (value->toString() == QLatin1String("true") || value->toString() == QLatin1String("false")))
        return value->toString() == QLatin1String("true");
    warnWrongType(key, *value, "bool");
    return false;
}

QCoro::Task<> AppPref::putBool(const QString& key, bool value) {
    return write(key, QCborValue(value));
}

double AppPref::getNumber(const QString& key, double defaultValue) {
    const std::optional<QCborValue> value = stored(key);
    if (!value)
        return defaultValue;
    // Both CBOR number forms are accepted, so a stored integer 18 gives 18.0.
    if (value->isInteger())
        return static_cast<double>(value->toInteger());
    if (value->isDouble())
        return value->toDouble();
    warnWrongType(key, *value, "number");
    return defaultValue;
}

QCoro::Task<> AppPref::putNumber(const QString& key, double value) {
    return write(key, QCborValue(value));
}

QCoro::Task<> AppPref::remove(const QString& key) {
    if (!settingsBox)
        throw BoxStoreError(QStringLiteral("the settings box is not open"));
    co_await settingsBox->remove(key);
}

QCoro::Task<> AppPref::putSession(const QString& token, const QVariantMap& user) {
    if (!settingsBox)
        throw BoxStoreError(QStringLiteral("the settings box is not open"));
    std::vector<std::pair<BoxKey, QCborValue>> entries;
    entries.emplace_back(kToken, QCborValue(token));
    entries.emplace_back(kUser, QCborMap::fromVariantMap(user));
    co_await settingsBox->putAll(std::move(entries));
    // Reached only when the write succeeded; after a failed sign-in a withheld half stays hidden.
    sessionWithheld = false;
}

QCoro::Task<> AppPref::removeSession() {
    if (!settingsBox)
        throw BoxStoreError(QStringLiteral("the settings box is not open"));
    QList<BoxKey> session;
    session << BoxKey(kToken) << BoxKey(kUser);
    co_await settingsBox->removeAll(std::move(session));
}

QCoro::Task<> AppPref::discardHalfSession() {
    // An empty token, or one of a wrong type, counts as none, so "" beside a user is a half
    // session too.
    const bool hasToken = !getString(kToken).isEmpty();
    const bool hasUser = getObject().has_value();
    if (hasToken == hasUser)
        co_return;
    qCWarning(lcPref).noquote() << "The stored session holds" << (hasToken ? "a token" : "a user")
                                << "without" << (hasToken ? "its user" : "a token")
                                << "; it is removed and the program starts signed out.";
    try {
        co_await removeSession();
    } catch (const BoxStoreError& error) {
        qCWarning(lcPref).noquote() << "The half session could not be removed:" << error.message();
        // The half is still in the box, so stored() has to hide it.
        sessionWithheld = true;
    }
}

QCoro::Task<> AppPref::putObject(const QVariantMap& user) {
    // Writes the user alone; with no token stored, discardHalfSession() would remove it at the
    // next start.
    return write(kUser, QCborMap::fromVariantMap(user));
}

std::optional<QVariantMap> AppPref::getObject() {
    const std::optional<QCborValue> value = stored(kUser);
    if (!value)
        return std::nullopt;
    if (value->isMap())
        return value->toMap().toVariantMap();
    warnWrongType(kUser, *value, "map");
    return std::nullopt;
}

int AppPref::counter() {
    const std::optional<QCborValue> value = stored(kCounter);
    if (!value)
        return 0;
    if (value->isInteger())
        return static_cast<int>(value->toInteger());
    // A real is accepted when it is whole: 3.0 counts as 3, while 2.5 is reported and gives 0.
    if (value->isDouble() && std::trunc(value->toDouble()) == value->toDouble())
        return static_cast<int>(value->toDouble());
    warnWrongType(kCounter, *value, "integer");
    return 0;
}

QCoro::Task<> AppPref::setCounter() {
    // An absent or mistyped counter reads as 0, so 1 is stored. The sum is made in 64 bits and
    // cannot overflow int.
    return write(kCounter, QCborValue(qint64{counter()} + 1));
}
