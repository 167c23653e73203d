#pragma once

#include <QObject>
#include <QString>

// The text of the header's search field, shared with the pages that read it.
class SearchTextController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using QObject::QObject;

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
