#pragma once

#include <QObject>

// The keyboard focus of the header's search field: Ctrl+F asks for it, a page change takes it
// away. The field reports whether it has the focus.
class SearchFocusNode : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasFocus READ hasFocus WRITE setHasFocus NOTIFY hasFocusChanged)

public:
    using QObject::QObject;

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
