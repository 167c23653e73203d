#include "platform/qt/QtUrlLauncher.h"

#include <QDesktopServices>

bool QtUrlLauncher::open(const QUrl& url) {
    // Only web addresses are handed to the browser.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return false;
    return QDesktopServices::openUrl(url);
}
