#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace PlayerStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerStatus)
// initial: nothing loaded in the player.
enum class PlayerStatus { initial, playing, paused };
Q_ENUM_NS(PlayerStatus)
}  // namespace PlayerStatusNs

using PlayerStatusNs::PlayerStatus;
