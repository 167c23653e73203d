#pragma once

#include <QList>

#include "features/audio/domain/AudioItemEntity.h"
#include "features/books/domain/BookEntity.h"

// An audiobook: its catalogue fields and its tracks in server order.
struct AudioEntity : BookEntity {
    QList<AudioItemEntity> items;

    bool operator==(const AudioEntity& other) const {
        return static_cast<const BookEntity&>(*this) == other && items == other.items;
    }
};
