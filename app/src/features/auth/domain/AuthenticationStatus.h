#pragma once

#include <QObject>

namespace AuthenticationStatusNs {
Q_NAMESPACE
// The coarse session flag; the application reloads the shop whenever it changes.
enum class AuthenticationStatus { authenticated, unauthenticated };
Q_ENUM_NS(AuthenticationStatus)
}  // namespace AuthenticationStatusNs

using AuthenticationStatusNs::AuthenticationStatus;
