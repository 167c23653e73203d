// The application's main routine, called by the host after it created the application object,
// the window and the UI engine.

#include <QtGlobal>

#include "main/Application.h"
#include "platform/PlatformServices.h"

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
