#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaObject>
#include <QObject>

// The untyped half of every state machine: the Qt signals that QML binds to, and the
// subscriptions that closing the machine ends.
class BlocBase : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

public:
    explicit BlocBase(QObject* parent = nullptr) : QObject(parent) {}
    ~BlocBase() override;

    bool isClosed() const { return closed_; }
    // Stops taking events and states and ends the machine's subscriptions.
    Q_INVOKABLE void close();

signals:
    void stateChanged();
    void closedChanged();

protected:
    // A subscription (to a channel, a store, another machine) that ends with close().
    void track(QMetaObject::Connection connection) { subscriptions_.append(connection); }
    virtual void onClose() {}

    bool closed_ = false;

private:
    QList<QMetaObject::Connection> subscriptions_;
};
