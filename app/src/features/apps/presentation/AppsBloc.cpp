#include "features/apps/presentation/AppsBloc.h"

#include <QPointer>

#include "core/data/ServiceLocator.h"
#include "core/storage/BoxStoreError.h"
#include "features/books/data/BookRepository.h"
#include "features/common/data/BookLocalDataSource.h"

AppsBloc::AppsBloc(BookRepository& repository, BookLocalDataSource& store, QObject* parent)
    : Bloc(AppsState{}, parent), repository_(repository), store_(store) {
    listen([this](const AppsState& previous, const AppsState& current) {
        if (!(previous.apps == current.apps))
            apps_.setBooks(current.apps);
    });
    track(connect(&store_, &BookLocalDataSource::changed, this,
                  [this](bool) { add(apps_event::CatalogueChanged{}); }));
}

AppsBloc::AppsBloc(QObject* parent)
    : AppsBloc(locator().get<BookRepository>(), locator().get<BookLocalDataSource>(), parent) {}

QCoro::Task<> AppsBloc::onEvent(AppsEvent event) {
    if (std::holds_alternative<apps_event::Started>(event))
        co_await started();
    else if (std::holds_alternative<apps_event::CatalogueChanged>(event))
        emitList(state().status);
}

QCoro::Task<> AppsBloc::started() {
    QPointer<AppsBloc> self(this);
    emitList(SubmissionStatus::inProgress);
    const bool refreshed = co_await refresh();
    if (!self || isClosed())
        co_return;
    if (refreshed) {
        emitList(SubmissionStatus::success);
        co_return;
    }
    AppsState next = state();  // the stored list stays
    next.status = SubmissionStatus::failure;
    emitState(next);
}

// Fetches the shop's applications and merges them into the catalogue; false when either
// step failed (the catalogue is then as it was). The page may be gone by the time the shop
// answers; the catalogue store outlives it and still takes the list.
QCoro::Task<bool> AppsBloc::refresh() {
    BookLocalDataSource& store = store_;
    const auto answer = co_await repository_.getBooks(kAppType);
    if (answer.isLeft())
        co_return false;
    try {
        co_await store.putAll(answer.right());
    } catch (const BoxStoreError&) {
        co_return false;
    }
    co_return true;
}

QList<BookEntity> AppsBloc::ownedApps() const {
    BookLocalDataSource::ListOptions options;
    options.isAscending = false;
    return store_.getBooksPagination(kPageSize, true, kAppType, options).items;
}

void AppsBloc::emitList(SubmissionStatus status) {
    AppsState next = state();
    next.apps = ownedApps();
    next.status = status;
    emitState(next);
}
