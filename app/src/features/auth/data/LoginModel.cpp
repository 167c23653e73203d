/*
 * Builds the sign-in body that AuthBloc hands to the repository, with the keys kept in written
 * order.
 */
#include "features/auth/data/LoginModel.h"

nlohmann::ordered_json LoginModel::toMap() const {
    return {{"username", username.toStdString()},
            {"password", password.toStdString()},
            {"type", type.toStdString()},
            {"version", version.toStdString()},
            {"os", os.toStdString()}};
}
