#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "core/qml/EngineObjects.h"

class NavigationBloc;
class PageSwitcher;
class SearchBloc;
class SearchFocusNode;
class SearchTextController;

// The behaviour of the header's search field. Typing searches the shown page; the clear icon
// empties the field and searches for ""; a change of page (and only a change) clears the
// search, empties the field, takes its focus away and points the search at the new page.
class HeaderSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static HeaderSearch* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<HeaderSearch>(engine);
    }

    static constexpr int kSarvozSwitchMs = 50;

    HeaderSearch(NavigationBloc& navigation, SearchTextController& text, SearchFocusNode& focus,
                 SearchBloc* searchBloc, PageSwitcher* sarvozPages, QObject* parent = nullptr);
    ~HeaderSearch() override;

    Q_INVOKABLE void textEdited(const QString& text);
    Q_INVOKABLE void clearPressed();
    // A tap on the field: on the featured-author page with an empty field, shows that
    // section's all-books page.
    Q_INVOKABLE void fieldTapped();

signals:
    // The featured-author section should switch to its all-books page.
    void sarvozAllBooksRequested();

private:
    void pageChanged(int index);

    QPointer<NavigationBloc> navigation_;
    SearchTextController& text_;
    SearchFocusNode& focus_;
    QPointer<SearchBloc> searchBloc_;
    QPointer<PageSwitcher> sarvozPages_;
    int listener_ = -1;
};
