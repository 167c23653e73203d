#pragma once

#include <QString>
#include <exception>
#include <nlohmann/json.hpp>

// The program's only kind of failure; its message is ready to show to the user.
struct ServerFailure {
    int statusCode = 0;
    QString message;

    bool operator==(const ServerFailure&) const = default;

    // Builds a failure from the decoded body of an error answer ("display_message", "errorCode").
    static ServerFailure fromJson(const nlohmann::ordered_json& map);

    // Failures of the exchange itself: no answer could be read, the server went quiet for too
    // long, or the answer grew beyond the size the program accepts.
    enum class TransportError { socket, tls, protocol, timeout, tooLarge };
    static ServerFailure fromTransport(TransportError kind);
    // A JSON parse error is a format error; any other exception keeps its own text.
    static ServerFailure fromException(const std::exception& error);
};

using Failure = ServerFailure;
