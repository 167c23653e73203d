#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/qml/EngineObjects.h"

// A page switcher of a section with a main page and sub-pages (the featured-author section:
// its main page and its all-books page). The view follows `page` and animates each change
// over `durationMs`.
class PageSwitcher : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SarvozPages)
    QML_SINGLETON
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY pageChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static PageSwitcher* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<PageSwitcher>(engine);
    }

    explicit PageSwitcher(int pageCount, QObject* parent = nullptr)
        : QObject(parent), pageCount_(pageCount) {}

    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    int durationMs() const { return durationMs_; }

    Q_INVOKABLE void animateToPage(int page, int durationMs);
    Q_INVOKABLE void nextPage(int durationMs) { animateToPage(page_ + 1, durationMs); }
    Q_INVOKABLE void previousPage(int durationMs) { animateToPage(page_ - 1, durationMs); }

signals:
    void pageChanged();

private:
    int pageCount_;
    int page_ = 0;
    int durationMs_ = 0;
};
