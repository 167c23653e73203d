#pragma once

#include <QString>
#include <exception>
#include <nlohmann/json.hpp>

// The program's only kind of failure; its message is ready to show to the user.
struct ServerFailure {
    int statusCode = 0;
    QString message;
    // What went wrong in technical terms (an exception's text, a file's path): for the log
    // only, never shown. Two failures that show the same are equal whatever their detail.
    QString detail = {};

    bool operator==(const ServerFailure& other) const {
        return statusCode == other.statusCode && message == other.message;
    }

    // Builds a failure from the decoded body of an error answer ("display_message", "errorCode").
    static ServerFailure fromJson(const nlohmann::ordered_json& map);

    // Failures of the exchange itself: no answer could be read, the server went quiet for too
    // long, or the answer grew beyond the size the program accepts.
    enum class TransportError { socket, tls, protocol, timeout, tooLarge };
    static ServerFailure fromTransport(TransportError kind);
    // An answer that cannot be read (malformed JSON, a value of the wrong type, an unreadable
    // record) is a format error; a store that cannot be written says so; anything else is
    // "something went wrong". The exception's text becomes the detail.
    static ServerFailure fromException(const std::exception& error);
};

using Failure = ServerFailure;
