#pragma once

#include <QString>
#include <stdexcept>

// The about database could not be copied, opened or read.
class AboutSarvozError : public std::runtime_error {
public:
    explicit AboutSarvozError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
