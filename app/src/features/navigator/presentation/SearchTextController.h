#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "core/qml/EngineObjects.h"

// The text of the header's search field, shared with the pages that read it.
class SearchTextController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchText)
    QML_SINGLETON
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static SearchTextController* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<SearchTextController>(engine);
    }

    explicit SearchTextController(QObject* parent) : QObject(parent) {}

    QString text() const { return text_; }
    void setText(const QString& text) {
        if (text == text_)
            return;
        text_ = text;
        emit textChanged();
    }
    Q_INVOKABLE void clear() { setText(QString()); }

signals:
    void textChanged();

private:
    QString text_;
};
