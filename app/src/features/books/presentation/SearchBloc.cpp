/*
 * Turns header search events into store searches tagged with the current page type, and into the
 * new state.
 */
#include "features/books/presentation/SearchBloc.h"

#include "features/common/data/BookLocalDataSource.h"

using namespace search_event;

SearchBloc::SearchBloc(BookLocalDataSource& store, QObject* parent)
    : Bloc(SearchState{}, parent), store_(store) {}

void SearchBloc::pageShown(int position) {
    // Clear goes first because it addresses the empty search to the page type still in the state,
    // the page being left.
    add(Clear{});
    add(SearchTypeChanged{pageTypeOfPosition(position)});
}

QCoro::Task<> SearchBloc::onEvent(SearchEvent event) {
    SearchState next = state();
    if (const auto* search = std::get_if<Search>(&event)) {
        store_.search(SearchEntity{search->text, next.searchType});
        next.query = search->text;
    } else if (const auto* changed = std::get_if<SearchTypeChanged>(&event)) {
        next.searchType = changed->pageType;
    } else {
        // With no text to clear, the state keeps its page type.
        if (next.query.isEmpty())
            co_return;
        store_.search(SearchEntity{QString(), next.searchType});
        next = SearchState{};
    }
    emitState(next);
    co_return;
}
