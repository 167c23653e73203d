/*
 * Keeps the shop list in step with the local store, the chosen filters and the catalogue fetch.
 * Public actions and store signals only add events; onEvent turns these into states, and a
 * listener passes changed items to the list model. Fetched books are not shown directly: they are
 * written to the store, and the page is then computed from it.
 */
#include "features/shop/presentation/ShoppingBloc.h"

#include <QPointer>

#include "core/errors/ErrorHooks.h"
#include "core/storage/BoxStoreError.h"
#include "features/books/data/BookRepository.h"
#include "features/common/data/BookLocalDataSource.h"

using namespace shopping_event;

ShoppingBloc::ShoppingBloc(BookRepository& repository, BookLocalDataSource& store, QObject* parent)
    : Bloc(ShoppingState{}, parent), repository_(repository), store_(store) {
    listen([this](const ShoppingState& previous, const ShoppingState& current) {
        // Changes of status, search or sorting alone leave the model untouched.
        if (!(previous.paginationData.items == current.paginationData.items))
            list_.setBooks(current.paginationData.items);
    });
    track(connect(&store_, &BookLocalDataSource::favoriteChanged, this,
                  [this](const BookmarkActionEntity& action) {
                      add(BookmarkAction{action.id, action.value});
                  }));
    track(connect(&store_, &BookLocalDataSource::searched, this, [this](const SearchEntity& m) {
        // Searches typed on other pages must not filter this list.
        if (m.pageType == PageType::shopping)
            add(Search{m.query});
    }));
    track(connect(&store_, &BookLocalDataSource::changed, this,
                  [this](bool) { add(GetPagination{1}); }));
}

void ShoppingBloc::selectSorting(int sortingType) {
    // A number that matches no sorting type adds no event.
    if (const auto type = sortingTypeFromInt(sortingType))
        add(SortingTypeSelected{*type});
}

void ShoppingBloc::pressBooks() {
    add(BookTypeSelected{state().bookType == BookType::book ? BookType::all : BookType::book});
}

void ShoppingBloc::pressAudios() {
    add(BookTypeSelected{state().bookType == BookType::audios ? BookType::all : BookType::audios});
}

// Type and search are parameters because callers may need values the state does not hold; the
// sorting and its direction come from the state.
PaginationEntity<BookEntity> ShoppingBloc::compute(BookType bookType, const QString& search) const {
    BookLocalDataSource::ListOptions options;
    options.isAscending = state().isAscending;
    options.search = search;
    options.sortingType = state().sortingType;
    return store_.getBooksPagination(kPageSize, false, mediaTypeOf(bookType), options);
}

void ShoppingBloc::emitList(PaginationEntity<BookEntity> page) {
    ShoppingState next = state();
    next.paginationData = std::move(page);
    emitState(next);
}

void ShoppingBloc::emitStatus(SubmissionStatus status) {
    ShoppingState next = state();
    next.status = status;
    emitState(next);
}

QCoro::Task<> ShoppingBloc::onEvent(ShoppingEvent event) {
    if (const auto* started = std::get_if<Started>(&event)) {
        co_await this->started(started->onlyIfEmpty);
    } else if (std::holds_alternative<GetPagination>(event)) {
        // Works from the filters in the state, so a handler that changes one must emit it before
        // adding this event.
        emitList(compute(state().bookType, state().search));
    } else if (const auto* type = std::get_if<BookTypeSelected>(&event)) {
        ShoppingState next = state();
        // The new type is passed in because state() still holds the old one; type and list then
        // change in a single emit.
        next.paginationData = compute(type->bookType, next.search);
        next.bookType = type->bookType;
        emitState(next);
    } else if (const auto* sorting = std::get_if<SortingTypeSelected>(&event)) {
        ShoppingState next = state();
        // Choosing the same type again reverses the direction. From the initial state, byDate
        // gives descending, byDate again gives ascending, and another type after that stays
        // ascending.
        if (next.sortingType == sorting->sortingType)
            next.isAscending = !next.isAscending;
        next.sortingType = sorting->sortingType;
        emitState(next);
        add(GetPagination{1});
    } else if (const auto* search = std::get_if<Search>(&event)) {
        ShoppingState next = state();
        next.search = search->text;
        emitState(next);
        add(GetPagination{1});
    } else if (const auto* bookmark = std::get_if<BookmarkAction>(&event)) {
        QList<BookEntity> items = state().paginationData.items;
        for (BookEntity& book : items) {
            if (book.id == bookmark->id) {
                // Only the loaded copy is changed, so the list keeps its order; an id that is not
                // loaded emits nothing.
                book = book.copyWith({}, {}, bookmark->value);
                emitList(state().paginationData.copyWithItems(std::move(items)));
                // The items were moved from inside their own loop, so it must end here.
                break;
            }
        }
    }
}

QCoro::Task<> ShoppingBloc::started(bool onlyIfEmpty) {
    QPointer<ShoppingBloc> self(this);
    // The empty search makes onlyIfEmpty ask whether the store has titles of this type, not
    // whether the last search matched.
    const auto cached = compute(state().bookType, QString());
    emitList(cached);
    if (onlyIfEmpty && !cached.items.isEmpty())
        co_return;
    emitStatus(SubmissionStatus::inProgress);
    const auto answer = co_await repository_.getBooks();
    // The bloc may be destroyed or closed during the fetch; self is tested first because
    // isClosed() needs a live object.
    if (!self || isClosed())
        co_return;
    if (answer.isLeft()) {
        emitStatus(SubmissionStatus::failure);  // the cached list stays
        co_return;
    }
    try {
        co_await store_.putAll(answer.right());
    } catch (const BoxStoreError& error) {
        ErrorHooks::reportAsyncError(error.message());
        // The error is reported even when the bloc is gone; only the status needs it alive.
        if (self)
            emitStatus(SubmissionStatus::failure);
        co_return;
    }
    if (!self)
        co_return;
    // Read afresh after the waits, so filters changed meanwhile are kept, and the new list arrives
    // together with success.
    ShoppingState next = state();
    next.paginationData = compute(state().bookType, state().search);
    next.status = SubmissionStatus::success;
    emitState(next);
}
