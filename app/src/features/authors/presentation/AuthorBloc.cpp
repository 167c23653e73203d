/*
 * Turns page events into new author states. Started shows the stored list, awaits the server,
 * stores its answer and shows that; choosing an author fills the books from the catalogue, and a
 * search replaces the cards from the local store. Each handler copies the current state, changes
 * the copy and emits it, and the listener set up in the constructor passes changed books on to the
 * list model. The status doubles as the guard that keeps a loaded list from being fetched again.
 */
#include "features/authors/presentation/AuthorBloc.h"

#include <QPointer>
#include <algorithm>

#include "core/LogCategories.h"
#include "core/data/ServiceLocator.h"
#include "core/extensions/StringExtension.h"
#include "core/storage/BoxStoreError.h"
#include "features/authors/data/AuthorLocalDataSource.h"
#include "features/authors/data/AuthorRepositoryImpl.h"
#include "features/authors/domain/AuthorRepository.h"
#include "features/common/data/BookLocalDataSource.h"
#include "utils/Localization.h"

using namespace author_event;

AuthorBloc::AuthorBloc(AuthorRepository& repository, AuthorLocalDataSource& local,
                       BookLocalDataSource& books, QObject* parent)
    : Bloc(AuthorState{}, parent), repository_(repository), local_(local), catalogue_(books) {
    // setBooks() runs only when the books differ, so a change of status or of the cards alone
    // leaves the list model as it is.
    listen([this](const AuthorState& previous, const AuthorState& current) {
        if (!(previous.books == current.books))
            books_.setBooks(current.books);
    });
    // Names are translated when they are read, so one signal serves both a new state and a new
    // language.
    connect(this, &BlocBase::stateChanged, this, &AuthorBloc::textsChanged);
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &AuthorBloc::textsChanged);
    // The catalogue store announces searches for other pages too; only those made for the authors
    // page become events here.
    track(connect(&catalogue_, &BookLocalDataSource::searched, this, [this](const SearchEntity& m) {
        if (m.pageType == PageType::authors)
            add(Search{m.query});
    }));
}

AuthorBloc::AuthorBloc(AuthorRepository& repository, AuthorLocalDataSource& local, QObject* parent)
    : AuthorBloc(repository, local, locator().get<BookLocalDataSource>(), parent) {}

AuthorBloc::AuthorBloc(QObject* parent)
    : AuthorBloc(locator().get<AuthorRepositoryImpl>(), locator().get<AuthorLocalDataSource>(),
                 parent) {}

QList<AuthorEntity> AuthorBloc::withLastAuthorAtEnd(QList<AuthorEntity> authors) {
    const auto last = std::find_if(authors.begin(), authors.end(),
                                   [](const AuthorEntity& a) { return a.id == kLastAuthorId; });
    // Rotating the tail by one keeps the other authors in order: ids 3, 14, 5, 9 become 3, 5, 9,
    // 14. When the id is absent, find_if gives end() and the list stays as it is.
    if (last != authors.end())
        std::rotate(last, last + 1, authors.end());
    return authors;
}

QVariantMap AuthorBloc::toVariantMap(const AuthorEntity& author) {
    return {{QStringLiteral("authorId"), author.id},
            {QStringLiteral("authorName"), translate(author.authorName)},
            {QStringLiteral("photo"), author.photo}};
}

QVariantList AuthorBloc::authors() const {
    QVariantList list;
    for (const AuthorEntity& author : state().authors)
        list.append(toVariantMap(author));
    return list;
}

// Looks the id up among the cards now shown, so the event can carry the whole record; an id not
// among them does nothing.
void AuthorBloc::selectAuthor(qint64 id) {
    for (const AuthorEntity& author : state().authors) {
        if (author.id == id) {
            add(AuthorSelected{author});
            return;
        }
    }
}

QCoro::Task<> AuthorBloc::onEvent(AuthorEvent event) {
    if (std::holds_alternative<Started>(event)) {
        co_await started();
    } else if (const auto* selected = std::get_if<AuthorSelected>(&event)) {
        AuthorState next = state();
        next.author = selected->author;
        next.books = catalogue_.getAllBooksByAuthor(selected->author.id);
        emitState(next);
    } else if (const auto* search = std::get_if<Search>(&event)) {
        AuthorState next = state();
        next.authors = local_.getAuthors(search->text);
        emitState(next);
    }
}

void AuthorBloc::emitAuthors(QList<AuthorEntity> authors) {
    AuthorState next = state();
    next.authors = withLastAuthorAtEnd(std::move(authors));
    next.status = SubmissionStatus::success;
    emitState(next);
}

QCoro::Task<> AuthorBloc::started() {
    if (state().status == SubmissionStatus::success)
        co_return;  // loaded once per page
    // The page can be destroyed or closed while the server is being asked, so this pointer is
    // tested after that await, before a member is touched.
    QPointer<AuthorBloc> self(this);
    AuthorState next = state();
    next.status = SubmissionStatus::inProgress;
    next.error.clear();
    emitState(next);
    // A stored list is shown at once and sets the status to success while the server is still
    // being asked; an empty one leaves it at inProgress.
    const QList<AuthorEntity> stored = local_.getAuthors();
    if (!stored.isEmpty())
        emitAuthors(stored);

    const auto answer = co_await repository_.getAuthors();
    if (!self || isClosed())
        co_return;
    QString failure = answer.isLeft() ? answer.left().message : QString();
    if (answer.isRight()) {
        try {
            co_await local_.putAuthors(answer.right());
        } catch (const BoxStoreError& error) {
            qCWarning(lcStorage).noquote() << "the authors were not stored:" << error.message();
            // A failed write counts as a failure of the whole load: the server's list is not
            // shown, and the failure status lets start() ask again.
            failure = ServerFailure::fromException(error).message;
        }
    }
    if (answer.isLeft() || !failure.isEmpty()) {
        // Taken afresh because emitAuthors() may have changed the state since `next` was filled;
        // the stored cards it showed stay beside the error.
        next = state();
        next.status = SubmissionStatus::failure;
        next.error = failure;
        emitState(next);
        co_return;
    }
    // Only the shown copy is turned round; the store was given the server's order. Ids 1, 14, 3
    // are reversed to 3, 14, 1, and emitAuthors() then makes them 3, 1, 14.
    QList<AuthorEntity> fresh = answer.right();
    std::reverse(fresh.begin(), fresh.end());
    emitAuthors(std::move(fresh));
}
