#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/qml/EngineObjects.h"

// The keyboard focus of the header's search field: Ctrl+F asks for it, a page change takes it
// away. The field reports whether it has the focus.
class SearchFocusNode : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchFocus)
    QML_SINGLETON
    Q_PROPERTY(bool hasFocus READ hasFocus WRITE setHasFocus NOTIFY hasFocusChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static SearchFocusNode* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<SearchFocusNode>(engine);
    }

    explicit SearchFocusNode(QObject* parent) : QObject(parent) {}

    bool hasFocus() const { return hasFocus_; }
    void setHasFocus(bool focus) {
        if (focus == hasFocus_)
            return;
        hasFocus_ = focus;
        emit hasFocusChanged();
    }

    Q_INVOKABLE void requestFocus() { emit focusRequested(); }
    Q_INVOKABLE void unfocus() { emit unfocusRequested(); }

signals:
    void hasFocusChanged();
    void focusRequested();
    void unfocusRequested();

private:
    bool hasFocus_ = false;
};
