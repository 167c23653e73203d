#pragma once

#include <QString>

#include "core/errors/ServerFailure.h"

// The text shown for a failed file transfer: the failure's own message, or, when the file
// server answered with a bare error status (no message), "toast.download_failed" naming it.
QString downloadErrorText(const ServerFailure& failure);
