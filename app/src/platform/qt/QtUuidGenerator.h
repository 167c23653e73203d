/*
 * Gives random version 4 UUIDs as 36 characters, hyphens kept.
 */
#pragma once

#include <QUuid>

#include "platform/UuidGenerator.h"

class QtUuidGenerator : public UuidGenerator {
public:
    QString v4() override { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
};
