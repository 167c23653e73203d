#pragma once

#include <QString>
#include <optional>

// One error report: what went wrong, when and where.
struct TgLogEntity {
    QString error;   // the error's own text, or the failure message of a server answer
    QString time;    // AppFormatter::formatErrorTime of the moment of the error
    QString file;    // the part of the program that raised it: "main", "http_service", ...
    QString method;  // "GET", "POST", "DELETE", a hook's label, or ""
    QString url;     // the request address, or ""
    std::optional<QString> extra;  // one further line (an answer body, a hook's label)
    std::optional<QString> stack;  // the formatted stack trace

    bool operator==(const TgLogEntity&) const = default;
};
