#pragma once

#include <QString>

struct PlatformServices;

// Why a start cannot go on, as the host or the application's start-up found it. The user reads
// the reason (naming `folder` where there is one) in a window; `detail` goes to the log only.
struct StartFailure {
    enum class Reason {
        dataFolder,      // the data folder cannot be created or written
        storeFolder,     // the settings and record stores in the data folder cannot be opened
        noHomeFolder,    // the user's home folder is not known, so neither is the data folder
        alreadyRunning,  // another instance of the program holds the instance lock
        lockUnusable,    // the instance lock cannot be opened or locked
        other,           // anything else; the log tells what
    };
    Reason reason = Reason::other;
    QString folder;
    QString detail;
};

// Shows the window of a failed start, exported by libapp. The host runs the event loop after
// it; the loop ends with exit code 1 once the user has closed the window. Returns non-zero when
// no window can be shown: the host then ends at once. Only `engine` and `localePreference` of
// the services are used.
using ShowStartFailureFunction = int (*)(const StartFailure* failure, PlatformServices* services);
inline constexpr const char* kShowStartFailureSymbol = "ebook_show_start_failure";
