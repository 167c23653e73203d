#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include "core/qml/EngineObjects.h"

class QQuickItem;

// The root navigator of the whole program: full-window routes above the home screen and the
// dialogs open over them. The application root attaches its route stack at start; until then
// every operation does nothing. Dialogs announce themselves when they open and close, so the
// back shortcut and `pop` close the top dialog first.
//
// The attached host item provides the QML functions pushPageWith(page, properties),
// replacePage(page), popPage() and openAlertDialog(onAccept, properties).
class AppNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool canPop READ canPop NOTIFY changed)

public:
    // The instance the application root gives the screens of `engine`.
    static AppNavigator* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<AppNavigator>(engine);
    }

    explicit AppNavigator(QObject* parent) : QObject(parent) {}

    static AppNavigator& instance();

    Q_INVOKABLE void attach(QObject* host);
    bool isAttached() const { return !host_.isNull(); }

    // Pushes a route showing `page` (a component, URL or item); onResult(result) is called
    // when that route is popped.
    Q_INVOKABLE void push(const QVariant& page, const QJSValue& onResult = QJSValue());
    // The same, with the initial values of the page's properties (for a component or URL).
    Q_INVOKABLE void pushWith(const QVariant& page, const QVariantMap& properties,
                              const QJSValue& onResult = QJSValue());
    // Replaces the top route; the replaced route completes without a result.
    Q_INVOKABLE void pushReplacement(const QVariant& page);
    // Closes the top dialog, else the top route (with `result`).
    Q_INVOKABLE void pop(const QVariant& result = QVariant());
    bool canPop() const;
    Q_INVOKABLE bool checkAndPop();

    // The confirmation dialog (AppDialog.showAlertDialog): the title, the optional content text,
    // then "profile.no" (or options.cancelText), which closes it, and "reader.yes" (or
    // options.acceptText), which calls onAccept; onAccept closes the dialog when it wants to
    // (pop()). options.width fixes its width, else it takes its content's. The dialog goes away
    // once closed. Gives the dialog; null while there is no navigator.
    Q_INVOKABLE QObject* showAlertDialog(const QJSValue& onAccept, const QString& title,
                                         const QVariantMap& options = {});

    // The dialogs report here when they open and close.
    Q_INVOKABLE void dialogOpened(QObject* dialog);
    Q_INVOKABLE void dialogClosed(QObject* dialog);
    int openDialogCount() const { return static_cast<int>(dialogs_.size()); }
    int routeCount() const { return static_cast<int>(routes_.size()); }

signals:
    void changed();

private:
    void complete(QJSValue onResult, const QVariant& result);

    QPointer<QObject> host_;
    QList<QJSValue> routes_;  // the result callbacks of the pushed routes, bottom to top
    QList<QPointer<QObject>> dialogs_;
};
