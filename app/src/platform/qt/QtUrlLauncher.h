/*
 * Opens http and https addresses through the desktop and returns false for other schemes.
 */
#pragma once

#include "platform/UrlLauncher.h"

class QtUrlLauncher : public UrlLauncher {
public:
    bool open(const QUrl& url) override;
};
