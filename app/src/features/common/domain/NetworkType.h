#pragma once

#include <QString>

// Which network the shop's web site sees the computer in; it decides which of a file's two
// addresses a download uses.
enum class NetworkType { tasIx, aws };

// The name shown to the user.
inline QString getName(NetworkType type) {
    return type == NetworkType::tasIx ? QStringLiteral("Tas-Ix") : QStringLiteral("AWS");
}

// The text by which the network check names the network.
inline QString answerText(NetworkType type) {
    return type == NetworkType::tasIx ? QStringLiteral("tasix") : QStringLiteral("internet");
}
