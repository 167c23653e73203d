#pragma once

#include <QString>

// Random version-4 UUIDs.
class UuidGenerator {
public:
    virtual ~UuidGenerator() = default;
    virtual QString v4() = 0;
};
