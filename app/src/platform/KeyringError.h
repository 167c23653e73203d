#pragma once

#include "platform/CredentialStore.h"

// A failure of the system keyring. `unreachable`: there is no keyring, or its service does not
// answer; `refused`: it answered and denied the request (locked, access denied).
class KeyringError : public CredentialStoreError {
public:
    enum class Kind { unreachable, refused };

    KeyringError(const QString& message, Kind kind) : CredentialStoreError(message), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
