/*
 * Builds the JSON body of a username change; the ordered object keeps the keys in the order
 * written here.
 */
#include "features/auth/data/ChangingUsernameModel.h"

nlohmann::ordered_json ChangingUsernameModel::toJson() const {
    return {{"old_username", oldUsername.toStdString()},
            {"new_username", newUsername.toStdString()},
            {"password", password.toStdString()},
            {"type", type.toStdString()},
            {"username_type", usernameType.toStdString()}};
}
