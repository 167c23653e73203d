#include <gtest/gtest.h>
#include <QGuiApplication>

#include "core/usecases/Clock.h"
#include "platform/qt/SceneGraphTextures.h"

// Every test runs with a GUI application object on the offscreen platform, so that logic,
// network and QML tests share one event loop.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // Coroutines still waiting when the tests are done end now, so that none is left suspended:
    // sleeps end with false, and waits on replies that went with their network manager resume
    // from the events they posted.
    SystemClock::instance().stop();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SceneGraphTextures::releaseUnused();
    return failed;
}
