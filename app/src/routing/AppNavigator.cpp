/*
 * Keeps a record of routes and dialogs in step with the QML host, which does the visible work
 * through methods invoked by name. A push stores the route's callback, and a pop takes the last
 * one and calls it with the result, so the callback list has to match the host's stack one to one.
 * Dialogs enter the record through their own reports, and a pop is spent on the topmost live one
 * before a route is touched.
 */
#include "routing/AppNavigator.h"

#include <QJSEngine>
#include <utility>

AppNavigator& AppNavigator::instance() {
    // Created on first use and never deleted, so it stays valid during static destruction at exit.
    static AppNavigator* navigator = new AppNavigator(nullptr);
    return *navigator;
}

void AppNavigator::attach(QObject* host) {
    host_ = host;
    // Callbacks of routes pushed on the former host are dropped without being called.
    routes_.clear();
    dialogs_.clear();
    emit changed();
}

void AppNavigator::push(const QVariant& page, const QJSValue& onResult) {
    pushWith(page, {}, onResult);
}

void AppNavigator::pushWith(const QVariant& page, const QVariantMap& properties,
                            const QJSValue& onResult) {
    if (!host_)
        return;
    QMetaObject::invokeMethod(host_, "pushPageWith", Q_ARG(QVariant, page),
                              Q_ARG(QVariant, QVariant(properties)));
    // Appended even when it is not callable: each route needs its entry, or a later pop would take
    // another route's callback.
    routes_.append(onResult);
    emit changed();
}

void AppNavigator::pushReplacement(const QVariant& page) {
    if (!host_)
        return;
    if (routes_.isEmpty()) {
        push(page);
        return;
    }
    QMetaObject::invokeMethod(host_, "replacePage", Q_ARG(QVariant, page));
    // The new route takes over the slot with an empty callback, so the route count, and with it
    // canPop, stays the same.
    const QJSValue replaced = std::exchange(routes_.last(), QJSValue());
    complete(replaced, QVariant());
}

void AppNavigator::pop(const QVariant& result) {
    if (!host_)
        return;
    // Dialogs destroyed without a report have become null here; left in the list, one of them
    // could swallow this pop.
    dialogs_.removeAll(nullptr);
    if (!dialogs_.isEmpty()) {
        // Taken off the list before it closes, so the dialog's own dialogClosed report finds
        // nothing to remove and does not signal again.
        QPointer<QObject> dialog = dialogs_.takeLast();
        emit changed();
        QMetaObject::invokeMethod(dialog, "close");
        return;
    }
    if (routes_.isEmpty())
        return;
    QMetaObject::invokeMethod(host_, "popPage");
    // Removed before the callback runs, so a callback that pushes or pops works on the stack
    // without this route.
    const QJSValue onResult = routes_.takeLast();
    emit changed();
    complete(onResult, result);
}

bool AppNavigator::canPop() const {
    if (!host_)
        return false;
    for (const QPointer<QObject>& dialog : dialogs_) {
        if (dialog)
            return true;
    }
    return !routes_.isEmpty();
}

bool AppNavigator::checkAndPop() {
    if (!canPop())
        return false;
    pop();
    return true;
}

QObject* AppNavigator::showAlertDialog(const QJSValue& onAccept, const QString& title,
                                       const QVariantMap& options) {
    if (!host_)
        return nullptr;
    QVariantMap properties{{QStringLiteral("title"), title}};
    for (const char* name : {"content", "acceptText", "cancelText"}) {
        const QString key = QString::fromLatin1(name);
        if (options.contains(key))
            properties.insert(key, options.value(key).toString());
    }
    if (options.contains(QStringLiteral("width")))
        properties.insert(QStringLiteral("dialogWidth"), options.value(QStringLiteral("width")));
    QVariant dialog;
    QMetaObject::invokeMethod(host_, "openAlertDialog", Q_RETURN_ARG(QVariant, dialog),
                              Q_ARG(QVariant, QVariant::fromValue(onAccept)),
                              Q_ARG(QVariant, properties));
    return dialog.value<QObject*>();
}

void AppNavigator::dialogOpened(QObject* dialog) {
    if (dialog == nullptr || dialogs_.contains(dialog))
        return;
    dialogs_.append(dialog);
    emit changed();
}

void AppNavigator::dialogClosed(QObject* dialog) {
    if (dialogs_.removeAll(dialog) > 0)
        emit changed();
}

void AppNavigator::complete(QJSValue onResult, const QVariant& result) {
    if (!onResult.isCallable())
        return;
    QJSEngine* engine = qjsEngine(this);
    // A navigator without a QML engine of its own borrows the host's; with neither, the callback
    // receives undefined.
    if (engine == nullptr)
        engine = qjsEngine(host_);
    onResult.call({engine ? engine->toScriptValue(result) : QJSValue()});
}
