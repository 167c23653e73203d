#include "core/storage/AppPref.h"

#include <QCborMap>
#include <cmath>

#include "core/LogCategories.h"
#include "core/storage/BoxStoreError.h"

namespace {

UntypedBox* settingsBox = nullptr;
QMetaObject::Connection changeRelay;

}  // namespace

void AppPref::attach(UntypedBox* box) {
    QObject::disconnect(changeRelay);
    settingsBox = box;
    if (!box)
        return;
    changeRelay =
        QObject::connect(box, &BoxBase::changed, notifier(), [](const QList<BoxKey>& keys) {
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
    if (!settingsBox)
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

QCoro::Task<> AppPref::putObject(const QVariantMap& user) {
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
    if (value->isDouble() && std::trunc(value->toDouble()) == value->toDouble())
        return static_cast<int>(value->toDouble());
    warnWrongType(kCounter, *value, "integer");
    return 0;
}

QCoro::Task<> AppPref::setCounter() {
    return write(kCounter, QCborValue(qint64{counter()} + 1));
}
