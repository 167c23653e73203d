#pragma once

#include <QObject>

namespace PlayerStatusNs {
Q_NAMESPACE
// initial: nothing loaded in the player.
enum class PlayerStatus { initial, playing, paused };
Q_ENUM_NS(PlayerStatus)
}  // namespace PlayerStatusNs

using PlayerStatusNs::PlayerStatus;
