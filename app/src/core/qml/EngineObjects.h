#pragma once

#include <QMetaObject>
#include <type_traits>

class QJSEngine;
class QObject;
class QQmlEngine;

// The objects the application root gives the screens of one engine. The create() function of
// each QML singleton takes its instance from here, so an engine built by a test sees only what
// that test's root gave it, and the engine never owns (deletes) the object.
class EngineObjects {
public:
    // Gives `object` to the screens of `engine` as the singleton of class T; null is skipped.
    template <typename T>
    static void provide(QQmlEngine& engine, T* object) {
        store(engine, T::staticMetaObject, object);
    }

    // The object given to `engine` for class T, or null (the screens then see no instance).
    template <typename T>
    static T* get(QQmlEngine* engine) {
        static_assert(!std::is_default_constructible_v<T>,
                      "Qt 6.4 builds a default-constructible singleton itself and never calls "
                      "create(): give the class no default constructor");
        return static_cast<T*>(find(engine, T::staticMetaObject));
    }

private:
    static void store(QQmlEngine& engine, const QMetaObject& type, QObject* object);
    static QObject* find(QQmlEngine* engine, const QMetaObject& type);
};
