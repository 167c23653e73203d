/*
 * Hands both calls to the data source.
 */
#include "features/sarvoz/data/AboutSarvozRepositoryImpl.h"

#include "features/sarvoz/data/AboutSarvozDataSource.h"

QCoro::Task<> AboutSarvozRepositoryImpl::openDatabase() {
    co_await dataSource_.openDatabase();
}

QList<AboutSarvozEntity> AboutSarvozRepositoryImpl::getAboutList() {
    const QList<AboutSarvozModel> rows = dataSource_.getAboutList();
    // A list of models does not convert to a list of entities, so each row is copied as its base
    // part.
    return {rows.begin(), rows.end()};
}
