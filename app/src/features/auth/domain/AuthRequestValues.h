#pragma once

#include <QString>

// Fixed values every account request carries.
namespace AuthRequestValues {
inline const QString kClientType = QStringLiteral("varaqonebook");  // key "type"
inline const QString kOs = QStringLiteral("windows");               // key "os"
// The password sign-in form sends this version instead of the running program's.
inline const QString kSignInFormVersion = QStringLiteral("2.0.5");
}  // namespace AuthRequestValues
