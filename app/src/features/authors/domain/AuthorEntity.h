#pragma once

#include <QString>

// A shop author. The counts are texts, as the shop sends them; they are carried, not shown.
// The empty record has id -1.
struct AuthorEntity {
    qint64 id = -1;
    QString authorName;
    QString photo;
    QString thumb;
    QString content;
    QString bookCountRu;
    QString bookCountUz;
    QString bookCountQq;
    QString audioCountRu;
    QString audioCountUz;
    QString audioCountQq;

    bool operator==(const AuthorEntity&) const = default;
};
