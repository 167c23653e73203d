#pragma once

#include "features/books/domain/PaginationEntity.h"

// Page descriptors are only built locally; the model adds nothing to the entity.
template <typename T>
using PaginationModel = PaginationEntity<T>;
