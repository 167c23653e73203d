#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "features/sarvoz/domain/AboutSarvozEntity.h"

// The about database of the featured-author section. Both operations throw
// AboutSarvozError when the database cannot be copied, opened or read.
class AboutSarvozRepository {
public:
    virtual ~AboutSarvozRepository() = default;
    virtual QCoro::Task<> openDatabase() = 0;
    virtual QList<AboutSarvozEntity> getAboutList() = 0;
};
