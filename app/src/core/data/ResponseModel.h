#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>

// The API answer envelope: "success", "error", "display_message" and "payload".
template <typename Payload>
struct ResponseModel {
    bool success = false;
    QString error;
    QString displayMessage;
    Payload payload{};

    bool operator==(const ResponseModel&) const = default;

    // The builder receives the "payload" value, or nothing when the key is missing. A wrong
    // JSON type in the envelope raises the JSON library's type error, as any parse does.
    static ResponseModel fromJson(
        const nlohmann::ordered_json& map,
        const std::function<Payload(const std::optional<nlohmann::ordered_json>&)>& builder) {
        ResponseModel model;
        model.success = map.value("success", false);
        model.error = QString::fromStdString(map.value("error", std::string()));
        model.displayMessage = QString::fromStdString(map.value("display_message", std::string()));
        auto it = map.find("payload");
        model.payload = builder(it == map.end() ? std::nullopt
                                                : std::optional<nlohmann::ordered_json>(*it));
        return model;
    }
};

template <typename Payload>
using ResponseEntity = ResponseModel<Payload>;
