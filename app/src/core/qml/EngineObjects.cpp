#include "core/qml/EngineObjects.h"

#include <QByteArray>
#include <QQmlEngine>

namespace {

// The objects are kept as dynamic properties of the engine: they go with it.
QByteArray keyOf(const QMetaObject& type) {
    return QByteArrayLiteral("varaqon.provided.") + type.className();
}

}  // namespace

void EngineObjects::store(QQmlEngine& engine, const QMetaObject& type, QObject* object) {
    if (object == nullptr)
        return;
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    engine.setProperty(keyOf(type).constData(), QVariant::fromValue(object));
}

QObject* EngineObjects::find(QQmlEngine* engine, const QMetaObject& type) {
    if (engine == nullptr)
        return nullptr;
    return engine->property(keyOf(type).constData()).value<QObject*>();
}
