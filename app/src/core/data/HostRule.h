#pragma once

#include <QString>
#include <optional>

// Which hosts the program may send a request to: any, or, for hermetic test runs
// (AppConfig::loopbackOnly), only this machine. The API client and the screens' own network
// access ask the same rule.
class HostRule {
public:
    explicit HostRule(bool loopbackOnly) : loopbackOnly_(loopbackOnly) {}

    // Why a request to `address` may not be sent (for the log); nothing when it may.
    std::optional<QString> refusal(const QString& address) const;

private:
    bool loopbackOnly_;
};
