#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>

#include "features/sarvoz/domain/AboutSarvozEntity.h"
#include "features/sarvoz/domain/SarvozPageEnum.h"

namespace SarvozStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(SarvozStatus)
// failure: the about database could not be read (the rest of the section still works).
enum class SarvozStatus { initial, failure };
Q_ENUM_NS(SarvozStatus)
}  // namespace SarvozStatusNs

using SarvozStatusNs::SarvozStatus;

// The featured-author section: its about texts, the section shown in the about page, that
// page's search and the view in the section's second position.
struct SarvozState {
    SarvozStatus status = SarvozStatus::initial;
    QList<AboutSarvozEntity> aboutList;
    int index = 0;
    QString query;
    SarvozPageEnum pageEnum = SarvozPageEnum::sarvozAbout;

    bool operator==(const SarvozState&) const = default;
};
