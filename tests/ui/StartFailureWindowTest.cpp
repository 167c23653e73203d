/*
 * Checks the window that tells the user why the application could not start: which language it
 * picks, what it says for each reason, and which actions close it. The fixture builds a
 * StartFailureWindow from a QML engine, a locale preference held in memory and the process-wide
 * Localization. Because that service outlives each test, teardown has to put its language back.
 * Expected texts are read from the same service after the window is shown, so the tests check the
 * choice of key and language, not the wording.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "AsyncTest.h"
#include "main/StartFailureWindow.h"
#include "platform/LocalePreference.h"
#include "utils/Localization.h"

namespace start_failure_window_test {

namespace {

// Holds the saved locale in a plain member, so a test sets the user's choice by assigning `saved`
// and no real settings are touched.
class MemoryLocalePreference : public LocalePreference {
public:
    QString saved;
    QString savedLocale() const override { return saved; }
    void saveLocale(const QString& locale) override { saved = locale; }
};

// Searches by objectName through all descendants of the window; the result is null when nothing
// matches.
QQuickItem* itemNamed(QQuickWindow* window, const char* name) {
    return window->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// Reads the name a screen reader would get. An item without an accessible interface gives an empty
// string, which fails the comparison with a real text instead of crashing the test.
QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

class StartFailureWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Leave the process-wide service in its start language.
        Localization::instance().init(nullptr);
    }

    // Shows the failure with the given saved language; the window is kept by `failure`.
    QQuickWindow* show(const StartFailure& shown, const QString& saved = QStringLiteral("uz_UZ")) {
        // Set before the window is created and shown, so that whichever of the two steps reads the
        // preference already finds this locale.
        preference.saved = saved;
        // The assignment destroys the StartFailureWindow of an earlier call, so a pointer returned
        // by that call should not be used afterwards.
        window =
            std::make_unique<StartFailureWindow>(engine, Localization::instance(), &preference);
        EXPECT_TRUE(window->show(shown));
        EXPECT_NE(window->window(), nullptr);
        return window->window();
    }

    // Declared before `window` because members are destroyed in reverse order: the window goes
    // first, while the engine and preference it was given still exist.
    QQmlEngine engine;
    MemoryLocalePreference preference;
    std::unique_ptr<StartFailureWindow> window;
};

}  // namespace

TEST(StartFailureLanguage, SavedLanguageFirstThenTheSystemsBestMatchThenUzbekLatin) {
    struct Case {
        const char* saved;
        QStringList system;
        const char* expected;
    };
    // The system list is tried in order: in {"de-DE", "ru-RU"} the first entry matches no offered
    // language, so the second decides and gives ru_RU. uz_RU is the Cyrillic form of Uzbek here,
    // chosen by a Cyrl subtag or by the @cyrillic modifier of a POSIX locale name.
    const Case cases[] = {
        {"ru_RU", {"uz-Cyrl-UZ"}, "ru_RU"},
        {"uz_RU", {}, "uz_RU"},
        {"", {"uz-Cyrl-UZ", "uz-Cyrl"}, "uz_RU"},
        {"", {"uz-Latn-UZ"}, "uz_UZ"},
        {"", {"uz-UZ"}, "uz_UZ"},  // Uzbek without a script is written in Latin letters
        {"", {"uz_UZ.UTF-8@cyrillic"}, "uz_RU"},
        {"", {"uz_UZ.UTF-8"}, "uz_UZ"},
        {"", {"de-DE", "ru-RU"}, "ru_RU"},
        {"", {"ru-UA"}, "ru_RU"},
        {"", {"en-US", "en"}, "uz_UZ"},
        {"", {"C"}, "uz_UZ"},
        {"", {}, "uz_UZ"},
        {"fr_FR", {"ru"}, "ru_RU"},  // a saved value that is none of ours is not used
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartFailureWindow::localeFor(QString::fromLatin1(c.saved), c.system),
                  QString::fromLatin1(c.expected))
            << c.saved << " " << c.system.join(',').toStdString();
    }
}

TEST_F(StartFailureWindowTest, EachReasonIsShownInTheUsersLanguageNamingTheFolder) {
    struct Case {
        StartFailure::Reason reason;
        const char* locale;
        const char* key;
    };
    // Neighbouring rows use different locales, so a window that kept the language of the previous
    // row would fail the locale check.
    const Case cases[] = {
        {StartFailure::Reason::dataFolder, "uz_UZ", "start_failure.data_folder"},
        {StartFailure::Reason::storeFolder, "uz_RU", "start_failure.store_folder"},
        {StartFailure::Reason::noHomeFolder, "ru_RU", "start_failure.no_home"},
        {StartFailure::Reason::alreadyRunning, "uz_RU", "start_failure.already_running"},
        {StartFailure::Reason::lockUnusable, "ru_RU", "start_failure.lock_unusable"},
        {StartFailure::Reason::other, "uz_UZ", "start_failure.other"},
    };
    const QString folder = QStringLiteral("/home/aziz/.local/share/Varaqon eBook");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QQuickWindow* shown =
            show({c.reason, folder, QStringLiteral("detail")}, QString::fromLatin1(c.locale));
        ASSERT_NE(shown, nullptr);
        Localization& texts = Localization::instance();
        // Fatal, because the expected texts below are read in the current language and would agree
        // with a window that had chosen the wrong one.
        ASSERT_EQ(texts.locale(), QString::fromLatin1(c.locale));
        const QString expected = texts.text(QString::fromLatin1(c.key), {folder});
        EXPECT_NE(expected, QString::fromLatin1(c.key));  // a text, not the bare key
        EXPECT_EQ(window->shownMessage(), expected);
        EXPECT_EQ(accessibleName(itemNamed(shown, "message")), expected);
        EXPECT_EQ(shown->title(), texts.text(QStringLiteral("start_failure.title")));
        QQuickItem* button = itemNamed(shown, "closeButton");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(accessibleName(button), texts.text(QStringLiteral("common.close")));
        EXPECT_GT(button->width(), 0);
        // The same folder is passed for all six reasons, so the comparison works both ways: the
        // two folder failures must name it and the other four must leave it out.
        const bool namesFolder = c.reason == StartFailure::Reason::dataFolder ||
                                 c.reason == StartFailure::Reason::storeFolder;
        EXPECT_EQ(window->shownMessage().contains(folder), namesFolder);
    }
}

TEST_F(StartFailureWindowTest, TheButtonEnterEscapeAndTheFramesCloseButtonCloseIt) {
    const std::vector<std::pair<const char*, std::function<void(QQuickWindow*)>>> closers{
        {"button",
         [](QQuickWindow* shown) {
             QQuickItem* button = itemNamed(shown, "closeButton");
             // mouseClick takes window coordinates, so the middle of the button is mapped to the
             // scene and rounded to whole pixels.
             QTest::mouseClick(
                 shown, Qt::LeftButton, {},
                 button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
         }},
        {"Enter", [](QQuickWindow* shown) { QTest::keyClick(shown, Qt::Key_Return); }},
        {"keypad Enter", [](QQuickWindow* shown) { QTest::keyClick(shown, Qt::Key_Enter); }},
        {"Escape", [](QQuickWindow* shown) { QTest::keyClick(shown, Qt::Key_Escape); }},
        {"frame", [](QQuickWindow* shown) { shown->close(); }},
    };
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        QQuickWindow* shown = show({StartFailure::Reason::alreadyRunning, {}, {}});
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        // Attached before the action, so that a signal emitted while the action is still running
        // is counted too.
        QSignalSpy closed(window.get(), &StartFailureWindow::closed);
        close(shown);
        EXPECT_TRUE(waitUntil([&] { return closed.count() == 1; }, 5000));
        EXPECT_FALSE(shown->isVisible());
    }
    // Another key does not close it.
    QQuickWindow* shown = show({StartFailure::Reason::alreadyRunning, {}, {}});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    QSignalSpy closed(window.get(), &StartFailureWindow::closed);
    QTest::keyClick(shown, Qt::Key_A);
    // There is no signal to wait for here, so pending events are handled first; a close that was
    // merely queued would otherwise go unnoticed.
    drainEvents();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(shown->isVisible());
}

}  // namespace start_failure_window_test
