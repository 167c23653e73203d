#pragma once

#include "features/reading/domain/PageDataEntity.h"

class SqliteStatement;

// The reading position row of the "page_data" table (always the row with id 0).
class PageDataModel : public PageDataEntity {
public:
    PageDataModel() = default;
    PageDataModel(const PageDataEntity& entity) : PageDataEntity(entity) {}  // NOLINT

    static PageDataModel fromRow(const SqliteStatement& row);

    // Page 0, scrolled to its top.
    static PageDataModel initial() { return PageDataModel(); }
};
