/*
 * Puts the data source behind the domain's repository interface, so callers deal in entities.
 */
#pragma once

#include "features/sarvoz/domain/AboutSarvozRepository.h"

class AboutSarvozDataSource;

// Forwards to the about database.
class AboutSarvozRepositoryImpl : public AboutSarvozRepository {
public:
    explicit AboutSarvozRepositoryImpl(AboutSarvozDataSource& dataSource)
        : dataSource_(dataSource) {}

    QCoro::Task<> openDatabase() override;
    QList<AboutSarvozEntity> getAboutList() override;

private:
    // Held by reference and not owned, so it must outlive this object.
    AboutSarvozDataSource& dataSource_;
};
