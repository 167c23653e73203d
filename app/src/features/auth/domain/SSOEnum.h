#pragma once

#include <QString>
#include <array>
#include <optional>

// The outside identity services, in the order of their buttons.
enum class SSOEnum { facebook, google, yandex };

inline constexpr std::array<SSOEnum, 3> kSSOServices{SSOEnum::facebook, SSOEnum::google,
                                                     SSOEnum::yandex};

namespace SSO {
QString name(SSOEnum type);          // "facebook", "google", "yandex"
QString serviceCode(SSOEnum type);   // "1", "2", "3": what the shop web site calls the service
QString displayName(SSOEnum type);   // "Facebook": becomes the socially signed-in user's first name
QString iconAsset(SSOEnum type);     // "assets/icons/facebook.svg"
QString waitingTitle(SSOEnum type);  // title of the dialog shown while the browser is open
std::optional<SSOEnum> fromName(const QString& name);
// Whether a first name marks a socially signed-in user.
bool isDisplayName(const QString& firstName);
}  // namespace SSO
