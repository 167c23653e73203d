/*
 * Completes a registration request through a modified copy and turns it into its JSON body; the
 * Register handler in AuthBloc calls copyWith first and toJson on the result.
 */
#include "features/auth/data/RegisterModel.h"

RegisterModel RegisterModel::copyWith(const Changes& changes) const {
    RegisterModel copy = *this;
    // Only an unset optional keeps the old value: an empty text is a value and clears the city.
    copy.city = changes.city.value_or(city);
    copy.firstName = changes.firstName.value_or(firstName);
    copy.lastName = changes.lastName.value_or(lastName);
    copy.os = changes.os.value_or(os);
    copy.type = changes.type.value_or(type);
    copy.version = changes.version.value_or(version);
    return copy;
}

nlohmann::ordered_json RegisterModel::toJson() const {
    return {{"username", username.toStdString()},
            {"password", password.toStdString()},
            {"type", type.toStdString()},
            {"os", os.toStdString()},
            {"confirm_password", confirmPassword.toStdString()},
            {"first_name", firstName.toStdString()},
            {"last_name", lastName.toStdString()},
            {"city", city.toStdString()}};
}
