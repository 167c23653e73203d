#pragma once

#include <QObject>

namespace SnackBarTypeNs {
Q_NAMESPACE
// The two kinds of message box.
enum class SnackBarType { success, failure };
Q_ENUM_NS(SnackBarType)
}  // namespace SnackBarTypeNs

using SnackBarTypeNs::SnackBarType;
