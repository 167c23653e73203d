#pragma once

#include <QObject>
#include <QString>

// Announces changes of settings keys (written or removed), after the change is durable.
class AppPrefNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void keyChanged(const QString& key);
};
