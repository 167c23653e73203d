#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// Progress of the last request of a state machine; screens show their main button busy while
// it is inProgress.
namespace SubmissionStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(SubmissionStatus)
enum class SubmissionStatus { initial, inProgress, success, failure, canceled };
Q_ENUM_NS(SubmissionStatus)
}  // namespace SubmissionStatusNs

using SubmissionStatusNs::SubmissionStatus;

inline bool isInProgress(SubmissionStatus status) {
    return status == SubmissionStatus::inProgress;
}
