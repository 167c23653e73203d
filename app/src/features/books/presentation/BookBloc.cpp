/*
 * Runs the state of one book list. Store signals and calls from screens become events, onEvent
 * handles them, and each result goes out through emitState. A change of search, sorting or
 * download filter is first written to the state and then followed by GetPagination, since
 * recompute reads its options from there. The start also fetches the catalogue and stores it.
 * After a co_await the object may be gone, so its members may be used only once that has been
 * checked.
 */
#include "features/books/presentation/BookBloc.h"

#include <QPointer>
#include <QQmlEngine>

#include "core/LogCategories.h"
#include "core/data/ServiceLocator.h"
#include "core/storage/BoxStoreError.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/books/data/BookRepository.h"
#include "features/books/presentation/JsCallback.h"
#include "features/common/data/BookLocalDataSource.h"
#include "utils/Localization.h"

using namespace book_event;

BookBloc::BookBloc(BookRepository& repository, BookLocalDataSource& store,
                   AudioLocalDataSource& audio, QString mediaType, PageType pageType,
                   QObject* parent)
    : Bloc(BookState{}, parent),
      repository_(repository),
      store_(store),
      audio_(audio),
      mediaType_(std::move(mediaType)),
      pageType_(pageType) {
    // Comparing the old and new values keeps the list model and the book's bindings from being
    // refreshed by states in which only other fields changed.
    listen([this](const BookState& previous, const BookState& current) {
        if (!(previous.paginationData.items == current.paginationData.items))
            list_.setBooks(current.paginationData.items);
        if (!(previous.book == current.book))
            emit bookChanged();
    });
    // Makes bindings on the book evaluate again after a language switch, though the book itself is
    // the same.
    connect(&Localization::instance(), &Localization::localeChanged, this, &BookBloc::bookChanged);
    subscribe();
}

BookBloc::BookBloc(BookRepository& repository, QString mediaType, PageType pageType,
                   QObject* parent)
    : BookBloc(repository, locator().get<BookLocalDataSource>(),
               locator().get<AudioLocalDataSource>(), std::move(mediaType), pageType, parent) {}

void BookBloc::subscribe() {
    // The store's signal reaches every machine connected to it, so each one picks out the searches
    // of its own page.
    track(connect(&store_, &BookLocalDataSource::searched, this, [this](const SearchEntity& m) {
        if (m.pageType == pageType_)
            add(book_event::Search{m.query});
    }));
    track(connect(&store_, &BookLocalDataSource::favoriteChanged, this,
                  [this](const BookmarkActionEntity& action) {
                      add(BookmarkAction{action.id, action.value});
                  }));
    // The flag is not used: either value leads to a recompute.
    track(connect(&store_, &BookLocalDataSource::changed, this,
                  [this](bool) { add(GetPagination{1}); }));
    if (pageType_ == PageType::audios) {
        track(connect(&audio_, &AudioLocalDataSource::deleted, this, [this](bool value) {
            if (value)
                add(GetPagination{1});
        }));
    }
}

std::unique_ptr<BookBloc> BookBloc::copyWith(PageType pageType, std::optional<QString> type) const {
    // The copy shares the repository and the data sources but starts from a fresh BookState, so
    // search, sorting and selection are not carried over. Without a type it gets the one this
    // machine was built with, not one set later by TypeChanged.
    return std::make_unique<BookBloc>(repository_, store_, audio_, type.value_or(mediaType_),
                                      pageType);
}

BookBloc* BookBloc::copyFor(int pageType, const QVariant& type) const {
    std::optional<QString> mediaType;
    // Undefined or null from a screen means keeping the media type.
    if (type.isValid() && !type.isNull())
        mediaType = type.toString();
    // release() gives up C++ ownership, and the QML garbage collector then deletes the copy once
    // nothing refers to it. C++ code must not delete it.
    BookBloc* copy = copyWith(pageTypeFromInt(pageType), mediaType).release();
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::JavaScriptOwnership);
    return copy;
}

void BookBloc::selectSorting(int sortingType) {
    if (const auto type = sortingTypeFromInt(sortingType))
        add(SortingTypeSelected{*type});
}

void BookBloc::selectBook(qint64 id) {
    // The shown list is tried first, then the store. An id found in neither adds no event, so the
    // earlier selection stays.
    for (const BookEntity& book : state().paginationData.items) {
        if (book.id == id) {
            add(BookSelected{book});
            return;
        }
    }
    if (const auto stored = store_.getBookById(id))
        add(BookSelected{*stored});
}

void BookBloc::saveAsRead(qint64 id, const QJSValue& onSuccess, const QJSValue& onError) {
    add(SaveAsRead{id, JsCallback::action(onSuccess), JsCallback::textAction(onError)});
}

QCoro::Task<> BookBloc::onEvent(BookEvent event) {
    if (std::holds_alternative<book_event::Started>(event)) {
        co_await started();
    } else if (std::holds_alternative<GetPagination>(event)) {
        recompute();
    } else if (const auto* sorting = std::get_if<SortingTypeSelected>(&event)) {
        sortingSelected(sorting->sortingType);
    } else if (const auto* search = std::get_if<book_event::Search>(&event)) {
        BookState next = state();
        next.search = search->text;
        emitState(next);
        add(GetPagination{1});
    } else if (const auto* downloaded = std::get_if<DownloadedOrAll>(&event)) {
        BookState next = state();
        next.downloaded = downloaded->downloaded;
        emitState(next);
        add(GetPagination{1});
    } else if (const auto* typeChanged = std::get_if<TypeChanged>(&event)) {
        // No GetPagination follows, so the shown list stays as it is until something else adds
        // one.
        BookState next = state();
        next.type = typeChanged->type;
        emitState(next);
    } else if (const auto* selected = std::get_if<BookSelected>(&event)) {
        BookState next = state();
        // The stored record is preferred, as the one in the event may be out of date; the event's
        // record serves when the store has none.
        next.book = store_.getBookById(selected->book.id).value_or(selected->book);
        emitState(next);
    } else if (const auto* bookmark = std::get_if<BookmarkAction>(&event)) {
        bookmarkAction(bookmark->id, bookmark->value);
    } else if (auto* saveRead = std::get_if<SaveAsRead>(&event)) {
        co_await saveAsRead(std::move(*saveRead));
    }
}

QCoro::Task<> BookBloc::started() {
    // Becomes null when the object is destroyed, which can happen while the coroutine waits.
    QPointer<BookBloc> self(this);
    BookState next = state();
    next.status = SubmissionStatus::inProgress;
    emitState(next);

    BookLocalDataSource::ListOptions options;
    options.discounted = isDiscountPage();
    options.isAscending = state().isAscending;
    options.sortingType = state().sortingType;
    next = state();
    next.paginationData = store_.getBooksPagination(kPageSize, false, effectiveType(), options);
    emitState(next);
    // An empty local catalogue is filled by the shop list, not here.
    if (next.paginationData.items.isEmpty())
        co_return;

    // Asked without a type, unlike the local query above, which uses effectiveType().
    const auto answer = co_await repository_.getBooks();
    if (!self || isClosed())
        co_return;
    QString failure;
    if (answer.isLeft()) {
        failure = answer.left().message;
    } else {
        try {
            co_await store_.putAll(answer.right());
        } catch (const BoxStoreError& error) {
            qCWarning(lcStorage).noquote() << "the catalogue was not stored:" << error.message();
            failure = ServerFailure::fromException(error).message;
        }
    }
    // Storing suspends as well, so the earlier check no longer holds.
    if (!self)
        co_return;
    // Taken afresh, because a copy from before the waits would undo whatever was emitted in the
    // meantime.
    next = state();
    // Both tests are needed: a failed answer may carry an empty message, and a storage error
    // leaves the answer itself a success.
    if (answer.isLeft() || !failure.isEmpty()) {
        next.status = SubmissionStatus::failure;
        next.error = failure;
    } else {
        // Only books takes the server's records; paginationData keeps what the store gave until
        // the next recompute.
        next.books = QList<BookEntity>(answer.right().cbegin(), answer.right().cend());
        next.status = SubmissionStatus::success;
    }
    emitState(next);
}

void BookBloc::recompute() {
    const BookState& current = state();
    BookLocalDataSource::ListOptions options;
    options.discounted = isDiscountPage();
    options.hasDownloaded = current.downloaded;
    options.isAscending = current.isAscending;
    options.search = current.search;
    options.sortingType = current.sortingType;
    BookState next = current;
    next.paginationData =
        store_.getBooksPagination(kPageSize, !isDiscountPage(), effectiveType(), options);
    // Both lists get the same content here, while status and error stay as they were.
    next.books = next.paginationData.items;
    emitState(next);
}

void BookBloc::sortingSelected(SortingType sortingType) {
    BookState next = state();
    // Choosing the current order again flips the direction; another order keeps it. From byName
    // descending, byName gives ascending and byPrice stays descending.
    if (next.sortingType == sortingType)
        next.isAscending = !next.isAscending;
    next.sortingType = sortingType;
    emitState(next);
    add(GetPagination{1});
}

void BookBloc::bookmarkAction(qint64 id, bool value) {
    // Works on a copy of the list, so the current state stays untouched until emitState. An id
    // that is not in the list emits nothing.
    QList<BookEntity> items = state().paginationData.items;
    for (BookEntity& book : items) {
        if (book.id == id) {
            book = book.copyWith({}, {}, value);
            BookState next = state();
            // The list is moved away inside the loop over it, so the return below must follow
            // before the loop takes another step.
            next.paginationData = next.paginationData.copyWithItems(std::move(items));
            emitState(next);
            return;
        }
    }
}

QCoro::Task<> BookBloc::saveAsRead(SaveAsRead event) {
    // A page's machine may end while the server answers; the store outlives it and still
    // takes the mark, but the page's actions are not run.
    QPointer<BookBloc> self(this);
    // Taken before the first wait, since the member store_ cannot be read once the object is gone.
    BookLocalDataSource& store = store_;
    const auto answer = co_await repository_.saveAsRead(event.id);
    QString failure = answer.isLeft() ? answer.left().message : QString();
    // The local mark is set only after the server has accepted it, so a refused request leaves the
    // store unchanged.
    if (answer.isRight()) {
        try {
            co_await store.saveAsRead(event.id);
        } catch (const BoxStoreError& error) {
            qCWarning(lcStorage).noquote() << "the read mark was not stored:" << error.message();
            failure = ServerFailure::fromException(error).message;
        }
    }
    if (!self || isClosed())
        co_return;
    // At most one callback runs: onError also when the server took the mark but storing it failed,
    // onSuccess only when both steps worked.
    if (answer.isLeft() || !failure.isEmpty()) {
        if (event.onError)
            event.onError(failure);
    } else if (event.onSuccess) {
        event.onSuccess();
    }
}
