/*
 * Turns the three sources of failure, an error answer, a broken exchange and a caught exception,
 * into one value whose message is already in the user's language where a translation is known.
 * Answers are read leniently: a missing or mistyped field gives an empty message or code 0 instead
 * of a JSON exception. Failures that do not come from an answer carry status code 0.
 */
#include "core/errors/ServerFailure.h"

#include <array>
#include <utility>

#include "core/storage/BoxStoreError.h"
#include "features/books/data/RecordFormatError.h"
#include "utils/Localization.h"

namespace {

struct KnownServerText {
    const char* serverText;
    const char* translationKey;
};

// Server texts must be written in lower case here, since fromJson() lowers the incoming message
// before it compares.
constexpr std::array<KnownServerText, 5> kKnownServerTexts{{
    {"incorrect username or password.", "toast.unauthorized"},
    {"user already exists", "toast.user_exists"},
    {"user not found", "toast.tempUserNotFound"},
    {"invalid confirmation code", "toast.wrong_confirmation_code"},
    {"bad request", "toast.badRequest"},
}};

QString displayMessage(const nlohmann::ordered_json& map) {
    if (!map.is_object())
        return {};
    auto it = map.find("display_message");
    // The type is checked first because get<std::string>() throws on any other JSON type.
    if (it == map.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

// The code is written as text and read back as an integer, so "401" and 401 both count.
int errorCode(const nlohmann::ordered_json& map) {
    if (!map.is_object())
        return 0;
    auto it = map.find("errorCode");
    if (it == map.end() || it->is_null())
        return 0;
    // A number goes through dump(): 401 becomes "401" and then 401, while 401.5 or true does not
    // parse as an integer and gives 0.
    const QString text = it->is_string() ? QString::fromStdString(it->get<std::string>())
                                         : QString::fromStdString(it->dump());
    bool ok = false;
    const int code = text.toInt(&ok);
    return ok ? code : 0;
}

}  // namespace

ServerFailure ServerFailure::fromJson(const nlohmann::ordered_json& map) {
    QString message = displayMessage(map);
    const QString lower = message.toLower();
    // The whole text has to match: "Bad Request" is translated, "Bad request: id" is shown as the
    // server sent it.
    for (const auto& known : kKnownServerTexts) {
        if (lower == QLatin1String(known.serverText)) {
            message = Localization::instance().text(QString::fromLatin1(known.translationKey));
            break;
        }
    }
    return ServerFailure{errorCode(map), message};
}

ServerFailure ServerFailure::fromTransport(TransportError kind) {
    const char* key = "toast.no_internet";
    // No default case, so that a compiler can warn when a new TransportError is not handled;
    // socket and protocol keep the key set above.
    switch (kind) {
        case TransportError::tls:
            key = "toast.serverError";
            break;
        case TransportError::timeout:
            key = "toast.server_timeout";
            break;
        case TransportError::tooLarge:
            key = "toast.answer_too_large";
            break;
        case TransportError::socket:
        case TransportError::protocol:
            break;
    }
    return ServerFailure{0, Localization::instance().text(QString::fromLatin1(key))};
}

ServerFailure ServerFailure::fromException(const std::exception& error) {
    const char* key = "toast.something_went_wrong";
    // Every JSON exception (parse, type, missing member) comes from reading an answer.
    if (dynamic_cast<const nlohmann::json::exception*>(&error) != nullptr ||
        dynamic_cast<const RecordFormatError*>(&error) != nullptr) {
        key = "toast.format_error";
    } else if (dynamic_cast<const BoxStoreError*>(&error) != nullptr) {
        key = "toast.storage_error";
    }
    return ServerFailure{0, Localization::instance().text(QString::fromLatin1(key)),
                         QString::fromUtf8(error.what())};
}
