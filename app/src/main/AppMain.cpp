// The application's main routine, called by the host after it created the application object,
// the window and the UI engine, and the window of a start the host cannot go on with.

#include <QtGlobal>

#include "main/Application.h"
#include "main/StartFailureWindow.h"
#include "platform/PlatformServices.h"
#include "platform/StartFailure.h"
#include "utils/Localization.h"

extern "C" Q_DECL_EXPORT int ebook_app_main(int argc, char** argv, PlatformServices* services) {
    Q_UNUSED(argc)
    Q_UNUSED(argv)  // the application takes no command-line arguments
    if (services == nullptr || services->engine == nullptr || services->window == nullptr) {
        qCritical("ebook: the host passed no window or UI engine");
        return 1;
    }
    // Lives until the process ends, like the services it holds.
    auto* application = new Application(*services);
    application->start();
    return 0;
}

extern "C" Q_DECL_EXPORT int ebook_show_start_failure(const StartFailure* failure,
                                                      PlatformServices* services) {
    if (failure == nullptr || services == nullptr || services->engine == nullptr) {
        qCritical("ebook: the host passed no failure or UI engine");
        return 1;
    }
    // The window lives until the process ends; it goes as the event loop ends.
    return StartFailureWindow::showThenExitWhenClosed(*services->engine, Localization::instance(),
                                                      services->localePreference, *failure)
               ? 0
               : 1;
}
