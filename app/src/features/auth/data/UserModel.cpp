/*
 * Converts the signed-in user between the server's JSON, the stored session record and the model.
 * The QVariantMap overload of fromJson reads back what toMap writes, so their keys must stay the
 * same.
 */
#include "features/auth/data/UserModel.h"

#include "core/data/AppConfig.h"

namespace {

QString textOf(const nlohmann::ordered_json& map, const char* key) {
    const auto it = map.find(key);
    if (it == map.end() || it->is_null())
        return QString();
    // Strings are taken out directly because dump would keep the JSON quotes. Other values use
    // their JSON text: the number 42 becomes "42" and true becomes "true".
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

}  // namespace

UserModel UserModel::fromJson(const nlohmann::ordered_json& map) {
    UserModel user;
    // A body that is not an object, such as an array, gives a user with four empty texts.
    if (!map.is_object())
        return user;
    user.username = textOf(map, "username");
    user.firstName = textOf(map, "first_name");
    user.lastName = textOf(map, "last_name");
    user.token = textOf(map, "token");
    return user;
}

UserModel UserModel::fromJson(const QVariantMap& map) {
    UserModel user;
    user.username = map.value(QStringLiteral("username")).toString();
    user.firstName = map.value(QStringLiteral("first_name")).toString();
    user.lastName = map.value(QStringLiteral("last_name")).toString();
    user.token = map.value(QStringLiteral("token")).toString();
    return user;
}

QVariantMap UserModel::toMap() const {
    return {{QStringLiteral("token"), token},
            {QStringLiteral("username"), username},
            {QStringLiteral("first_name"), firstName},
            {QStringLiteral("last_name"), lastName}};
}

UserModel UserModel::copyWith(const QString& newUsername) const {
    UserModel copy = *this;
    copy.username = newUsername;
    return copy;
}

bool UserModel::isSpecial() const {
    const QString& special = AppConfig::current().specialAccountName;
    // Without the empty check, a user with an empty username would count as special whenever no
    // account is configured.
    return !special.isEmpty() && username == special;
}
