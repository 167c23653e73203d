#pragma once

#include <QList>
#include <QUrl>

#include "platform/UrlLauncher.h"

// Stands in for the system browser: remembers each address it was asked to open.
class RecordingBrowser : public UrlLauncher {
public:
    QList<QUrl> opened;
    bool open(const QUrl& url) override {
        opened << url;
        return true;
    }
};
