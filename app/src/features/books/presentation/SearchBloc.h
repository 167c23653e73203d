#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "features/books/presentation/SearchEvent.h"
#include "features/books/presentation/SearchState.h"

class BookLocalDataSource;

// The one header search of the application. It never filters by itself: it routes each text
// by page type over the catalogue store's search channel to the page that is shown.
class SearchBloc : public BLOC_BASE(SearchEvent, SearchState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString query READ query NOTIFY stateChanged)
    Q_PROPERTY(int searchType READ searchType NOTIFY stateChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static SearchBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<SearchBloc>(engine);
    }

    explicit SearchBloc(BookLocalDataSource& store, QObject* parent = nullptr);

    QString query() const { return state().query; }
    int searchType() const { return static_cast<int>(state().searchType); }

    Q_INVOKABLE void search(const QString& text) { add(search_event::Search{text}); }
    Q_INVOKABLE void changeSearchType(int pageType) {
        add(search_event::SearchTypeChanged{pageTypeFromInt(pageType)});
    }
    // The page at a navigation position is shown: clear, then take its page type.
    Q_INVOKABLE void pageShown(int position);
    Q_INVOKABLE void clear() { add(search_event::Clear{}); }

protected:
    QCoro::Task<> onEvent(SearchEvent event) override;

private:
    BookLocalDataSource& store_;
};
