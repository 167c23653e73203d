/*
 * Drives the mounted application shell with clicks and key presses, and compares what the panel,
 * dialogs and message box show with the state behind them. A test prepares settings and
 * registrations first, then calls mount(), acts, and waits with waitUntil wherever a change
 * arrives through the event loop. The message box, the navigator, the localization and the app
 * configuration are shared by the whole process, so tests that redirect them put them back. The
 * last test needs no shell: it collects text keys and looks them up in every supported language.
 */
#include <QAbstractItemModelTester>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

#include "FakeConnectivityWatcher.h"
#include "ShellFixture.h"
#include "SimulatorProcess.h"
#include "VirtualClock.h"
#include "core/data/AppConfig.h"
#include "core/theme/AppTheme.h"
#include "core/theme/ThemeBloc.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/BookRepository.h"
#include "features/common/data/NetworkDataSource.h"
#include "features/common/data/NetworkRepositoryImpl.h"
#include "features/common/presentation/AppSnackBar.h"
#include "features/common/presentation/NetworkBloc.h"
#include "features/navigator/presentation/NavigationBarModel.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/navigator/presentation/SearchTextController.h"
#include "routing/AppNavigator.h"
#include "routing/PageSwitcher.h"

namespace home_shell_test {

using namespace shell_test;

namespace {

// Adds shortcuts for the search field, the panel entries and the about dialog to the shell
// fixture. They find items by object name in the mounted shell, so mount() has to come first.
class HomeShell : public ShellTest {
protected:
    SearchBloc& search() { return registry.get<SearchBloc>(); }

    // A missing field gives a marker text instead of an empty string, so it cannot pass for a
    // field that was cleared.
    QString fieldText() {
        QQuickItem* field = item("inputFieldText");
        return field ? field->property("text").toString() : QStringLiteral("<no field>");
    }

    // The click gives the field the focus that the typed keys need. The wait is for the bloc's
    // query, which may follow the field's text later.
    void typeIntoSearch(const QString& text) {
        click(item("inputFieldText"));
        type(text);
        ASSERT_TRUE(waitUntil([&] { return search().query() == text; }));
    }

    // The number is the entry's position, so 5 looks up "navEntry5". An entry that does not exist
    // and one that is hidden both give false.
    bool entryShown(int index) {
        const QByteArray name = "navEntry" + QByteArray::number(index);
        QQuickItem* entry = item(name.constData());
        return entry != nullptr && entry->isVisible();
    }

    // Returns once the dialog reports "opened", so that a following key press or click does not
    // meet a half-open dialog.
    QObject* openAboutDialog() {
        click(item("navEntry10"));
        QObject* dialog = object("aboutDialog");
        EXPECT_TRUE(waitUntil([&] { return dialog && dialog->property("opened").toBool(); }));
        return dialog;
    }
};

TEST_F(HomeShell, AltTwoSelectsTheBooksPageAndResetsTheSearchOnlyWhenThePageChanges) {
    mount();
    // The first tap into the empty field on the featured-author page shows its all-books page.
    typeIntoSearch(QStringLiteral("kitob"));
    // Page 1 was reached by the helper's click into the field, not by a call to the page switcher.
    EXPECT_EQ(root->sarvozPages().page(), 1);

    press(Qt::Key_2, Qt::AltModifier);
    // Positions count from 0, so Alt+2 leads to index 1.
    ASSERT_TRUE(waitUntil([&] { return root->navigationBloc().index() == 1; }));
    // The search type is waited for separately, since the new index alone does not show that the
    // search has followed the page.
    ASSERT_TRUE(waitUntil([&] { return search().searchType() == int(PageType::books); }));
    EXPECT_TRUE(item("navEntry1")->property("selected").toBool());
    EXPECT_FALSE(item("navEntry0")->property("selected").toBool());
    EXPECT_EQ(search().query(), QString());
    EXPECT_EQ(fieldText(), QString());
    EXPECT_NE(item("booksPage"), nullptr);

    // Choosing the page that is already shown keeps the search.
    typeIntoSearch(QStringLiteral("abc"));
    press(Qt::Key_2, Qt::AltModifier);
    click(item("navEntry1"));
    // There is no change to wait for here, so the loop is run for a while to let an unwanted reset
    // show itself before the checks.
    drainEvents(20);
    EXPECT_EQ(search().query(), QStringLiteral("abc"));
    EXPECT_EQ(fieldText(), QStringLiteral("abc"));

    // The clear icon empties the field and searches for "".
    click(item("searchClear"));
    ASSERT_TRUE(waitUntil([&] { return search().query().isEmpty(); }));
    EXPECT_EQ(fieldText(), QString());

    // There is no shortcut for the payments and applications pages.
    press(Qt::Key_9, Qt::AltModifier);
    EXPECT_EQ(root->navigationBloc().index(), 1);
}

TEST_F(HomeShell, OnlySarvozHidesAndShowsTheAuthorsEntryAtOnce) {
    mount();
    // Watches the model's signals for the rest of the test. Hiding or showing an entry without the
    // matching row notifications ends the run at once.
    QAbstractItemModelTester modelRules(&root->navigationBar(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(entryShown(5));

    // The switch opens the shop restriction dialog; its choice is stored.
    click(item("onlySarvozSwitch"));
    QObject* dialog = object("sarvozChoice");
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    snapshot(QStringLiteral("only-sarvoz-dialog"));
    click(item("onlySarvozBooks"));
    click(item("sarvozContinue"));
    ASSERT_TRUE(waitUntil([&] { return AppPref::getBool(AppPref::kOnlySarvoz); }));
    // The stored setting reaches the panel through events, so they are drained before the entry is
    // looked at.
    drainEvents();
    EXPECT_FALSE(entryShown(5));
    EXPECT_TRUE(item("onlySarvozSwitch")->property("value").toBool());
    // Closing takes a while; "visible" turns false only when the dialog has gone from the screen.
    EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));

    // The panel follows the setting whoever changes it.
    await(AppPref::putBool(AppPref::kOnlySarvoz, false));
    drainEvents();
    EXPECT_TRUE(entryShown(5));
    EXPECT_FALSE(item("onlySarvozSwitch")->property("value").toBool());
}

TEST_F(HomeShell, EntriesForSignedInUsersFollowTheSessionAndTheSpecialAccount) {
    // The configuration is process-wide, so a copy is kept and put back after the loop.
    const AppConfig original = AppConfig::current();
    AppConfig config = original;
    config.specialAccountName = QStringLiteral("apps@varaqon.uz");
    // Set before the first mount(), so that each shell built in the loop sees this special
    // account.
    AppConfig::setCurrent(config);

    struct Case {
        const char* username;  // nullptr: signed out
        bool readAndPayments, applications;
    };
    for (const Case& c : {Case{nullptr, false, false}, Case{"ali@mail.uz", true, false},
                          Case{"apps@varaqon.uz", true, true}}) {
        SCOPED_TRACE(c.username ? c.username : "signed out");
        if (c.username) {
            // The user is stored before the shell is mounted, so the session is taken up from the
            // settings as on a real start, without a login call.
            await(AppPref::putObject({{"token", "t"},
                                      {"username", QString::fromLatin1(c.username)},
                                      {"first_name", "Ali"},
                                      {"last_name", "Valiyev"}}));
        } else {
            await(AppPref::remove(AppPref::kUser));
        }
        mount();
        // The signed-in state is compared with the expected one, so the same wait serves the
        // signed-out case.
        ASSERT_TRUE(
            waitUntil([&] { return root->authBloc()->signedIn() == (c.username != nullptr); }));
        drainEvents();
        EXPECT_EQ(entryShown(7), c.readAndPayments);
        EXPECT_EQ(entryShown(8), c.readAndPayments);
        EXPECT_EQ(entryShown(11), c.readAndPayments);  // sign-out
        EXPECT_EQ(entryShown(9), c.applications);
        EXPECT_TRUE(entryShown(10));  // about
        snapshot(QStringLiteral("entries-") +
                 (c.username ? QString::fromLatin1(c.username) : "signed-out"));
        // The next case needs a shell that starts from its own stored user.
        unmount();
    }
    AppConfig::setCurrent(original);
}

TEST_F(HomeShell, MessageBoxHidesAfterTwoSecondsAndItsCloseButtonLeavesADialogOpen) {
    mount();
    QObject* box = object("snackBar");
    ASSERT_NE(box, nullptr);

    VirtualClock clock;
    AppSnackBar::instance().setClock(&clock);
    // Declared after the clock and therefore run before the clock is destroyed, also when an
    // assertion leaves the test early. The shared message box is never left with a pointer to a
    // dead clock.
    const auto systemClockAgain = qScopeGuard([] { AppSnackBar::instance().setClock(nullptr); });
    AppSnackBar::instance().showFailure(QStringLiteral("Xato"));
    ASSERT_TRUE(waitUntil([&] { return box->property("visible").toBool(); }));
    EXPECT_FALSE(item("snackBarTitle")->isVisible());  // an empty title takes no line
    EXPECT_TRUE(item("snackBarMessage")->isVisible());
    // Stops one millisecond short of the full duration: the box must still be there now and must
    // go with the single millisecond added below.
    clock.advance(std::chrono::milliseconds(AppSnackBar::kShowDurationMs - 1));
    settle();
    EXPECT_TRUE(box->property("visible").toBool());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(waitUntil([&] { return !box->property("visible").toBool(); }));

    QObject* dialog = openAboutDialog();
    // The virtual clock stands still from here on, so this message cannot time out and only the
    // close button can hide it.
    AppSnackBar::instance().showSuccess(QStringLiteral("Saqlandi"), QStringLiteral("Tayyor"));
    ASSERT_TRUE(waitUntil([&] { return box->property("visible").toBool(); }));
    snapshot(QStringLiteral("message-over-dialog"));
    click(item("snackBarClose"));
    EXPECT_FALSE(AppSnackBar::instance().shown());
    EXPECT_TRUE(dialog->property("opened").toBool());
    // The click on the close button must not count as a click beside the dialog, which could have
    // closed it.
    EXPECT_EQ(AppNavigator::instance().openDialogCount(), 1);
}

TEST_F(HomeShell, ShortcutsCloseDialogsFirstAndCtrlQOnlyMinimises) {
    mount();
    QObject* dialog = openAboutDialog();

    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(frameKit.minimizeCount, 1);
    EXPECT_TRUE(dialog->property("opened").toBool());

    // Held down, a shortcut fires again with each repeated key press.
    QTest::keyPress(window.get(), Qt::Key_Q, Qt::ControlModifier);
    for (int repeat = 0; repeat < 2; ++repeat)
        qt_handleKeyEvent(window.get(), QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, {}, true);
    QTest::keyRelease(window.get(), Qt::Key_Q, Qt::ControlModifier);
    drainEvents(10);
    // One press from before, one held press and its two repeats: 1 + 1 + 2 = 4.
    EXPECT_EQ(frameKit.minimizeCount, 4);
    EXPECT_TRUE(dialog->property("opened").toBool());

    press(Qt::Key_Left, Qt::AltModifier);
    // The shortcut must close the dialog before it does any going back; the navigator then has
    // nothing left to pop.
    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_FALSE(AppNavigator::instance().canPop());

    // Nothing to close: the featured-author section goes one page back.
    root->sarvozPages().nextPage(0);
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(root->sarvozPages().page(), 0);

    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(item("inputFieldText")->hasActiveFocus());
}

TEST_F(HomeShell, ThemeButtonTwiceRestoresTheThemeAndTheSetting) {
    mount();
    ASSERT_FALSE(root->theme().night());
    // Created before the first click, so that it counts both state changes.
    QSignalSpy published(&root->themeBloc(), &ThemeBloc::stateChanged);

    // Two quick presses, the second before the first change has been stored.
    click(item("themeButton"));
    click(item("themeButton"));
    // Waiting for night() to be false would succeed at once, because it was false before the
    // clicks. Two published states prove that both presses were handled.
    ASSERT_TRUE(waitUntil([&] { return published.count() == 2; }));
    EXPECT_FALSE(root->themeBloc().night());
    EXPECT_FALSE(AppPref::getBool(AppPref::kIsNight));

    click(item("themeButton"));
    ASSERT_TRUE(waitUntil([&] { return root->themeBloc().night(); }));
    EXPECT_TRUE(AppPref::getBool(AppPref::kIsNight));
    // The colours are mixed while the theme changes, so the exact background can only be compared
    // when the blend has reached 1.0.
    ASSERT_TRUE(waitUntil([&] { return root->theme().blend() == 1.0; }));
    EXPECT_EQ(root->theme().background(), QColor(0x1A, 0x1C, 0x1E));
    EXPECT_EQ(item("appRoot")->property("color").value<QColor>(), QColor(0x1A, 0x1C, 0x1E));
}

TEST_F(HomeShell, ChosenLanguageIsShownAtOnceAndKeptForTheNextStart) {
    mount();
    EXPECT_EQ(Localization::instance().locale(), QStringLiteral("uz_UZ"));
    click(item("languageSwitch"));
    QObject* menu = object("languageMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    snapshot(QStringLiteral("language-menu"));
    QQuickItem* current = item("languageEntry_uz_UZ");
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->property("current").toBool());

    click(item("languageEntry_ru_RU"));
    // Checked without a wait: the click itself has to change the language, save it and refresh the
    // texts already on screen.
    EXPECT_EQ(Localization::instance().locale(), QStringLiteral("ru_RU"));
    EXPECT_EQ(localePreference.saved, QStringLiteral("ru_RU"));
    EXPECT_EQ(item("languageShortName")->property("text").toString(), QStringLiteral("Рус"));
    EXPECT_EQ(item("navEntry1")->property("title").toString(), QStringLiteral("Книги"));

    // The current language cannot be chosen again.
    ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    click(item("languageSwitch"));
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    EXPECT_TRUE(item("languageEntry_ru_RU")->property("current").toBool());
    // The entry is marked as current, so a click on it must leave the language as it is.
    click(item("languageEntry_ru_RU"));
    EXPECT_EQ(Localization::instance().locale(), QStringLiteral("ru_RU"));

    // The next start.
    Localization::instance().init(nullptr);
    // This is the same preference object that received "ru_RU" from the click, so the language is
    // read back from what was saved.
    Localization::instance().init(&localePreference);
    EXPECT_EQ(Localization::instance().locale(), QStringLiteral("ru_RU"));
}

TEST_F(HomeShell, AlertDialogCancelsWithNoAndLeavesClosingToTheAcceptAction) {
    mount();
    // A screen's call, as QML code makes it.
    QQmlComponent caller(engine.get());
    // Stands in for a screen: it passes its options on to the navigator and counts how often the
    // accept function has run.
    caller.setData(R"(import QtQml
        import Varaqon.Core
        QtObject {
            property int accepted: 0
            function show(options) {
                return AppNavigator.showAlertDialog(function() { accepted += 1 }, "Savol", options)
            }
        })",
                   QUrl(QStringLiteral("qrc:/test/Caller.qml")));
    std::unique_ptr<QObject> screen(caller.create());
    ASSERT_TRUE(screen) << caller.errorString().toStdString();
    // The QML function takes and returns untyped values, hence the QVariant on both sides. The
    // QPointer turns null when the dialog is deleted, which lets the test see that a closed dialog
    // is really gone.
    auto show = [&](const QVariantMap& options) {
        QVariant dialog;
        QMetaObject::invokeMethod(screen.get(), "show", Q_RETURN_ARG(QVariant, dialog),
                                  Q_ARG(QVariant, options));
        return QPointer<QObject>(dialog.value<QObject*>());
    };
    auto label = [&](const char* button) { return item(button)->property("text").toString(); };

    QPointer<QObject> dialog = show({{"content", "Kitob oʻchirilsinmi?"}});
    ASSERT_TRUE(waitUntil([&] { return dialog && dialog->property("opened").toBool(); }));
    EXPECT_EQ(AppNavigator::instance().openDialogCount(), 1);
    // The options named no button texts, so the translated defaults must appear.
    EXPECT_EQ(label("dialogCancelButton"), trKey("profile.no"));
    EXPECT_EQ(label("dialogAcceptButton"), trKey("reader.yes"));
    snapshot(QStringLiteral("alert-dialog"));
    click(item("dialogCancelButton"));
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));  // closed and gone
    EXPECT_EQ(screen->property("accepted").toInt(), 0);
    EXPECT_EQ(AppNavigator::instance().openDialogCount(), 0);

    // Every option given here replaces a default: both button texts and the width.
    dialog = show({{"acceptText", "Oʻchirish"}, {"cancelText", "Bekor"}, {"width", 400}});
    ASSERT_TRUE(waitUntil([&] { return dialog && dialog->property("opened").toBool(); }));
    EXPECT_EQ(label("dialogAcceptButton"), QStringLiteral("Oʻchirish"));
    EXPECT_EQ(label("dialogCancelButton"), QStringLiteral("Bekor"));
    EXPECT_EQ(dialog->property("width").toInt(), 400);
    click(item("dialogAcceptButton"));
    EXPECT_EQ(screen->property("accepted").toInt(), 1);
    // Accepting runs the caller's function once and nothing more. The dialog stays until the
    // caller closes it, which pop() does here.
    EXPECT_TRUE(dialog->property("opened").toBool());
    AppNavigator::instance().pop();
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));
}

// The application root's two listeners against the simulator: losing the connection shows the
// "no internet" message (getting it back shows nothing); each change of the sign-in status
// fetches the shop's catalogue again.
TEST_F(HomeShell, RootListenersReportALostConnectionAndReloadTheCatalogueForANewUser) {
    // This process is shared with other tests, which is why its recorded requests are cleared
    // before mounting and all counts are taken relative to a start value.
    SimulatorProcess& simulator = SimulatorProcess::shared();
    AppConfig config = AppConfig::defaults();
    config.apiBaseUrl = simulator.apiBaseUrl();
    config.siteBaseUrl = simulator.siteBaseUrl();
    // The registrations all come before mount(), so the shell finds them when it is built. This
    // factory holds its own copy of the configuration with the simulator's addresses.
    registry.registerLazy<ApiService>([config] { return std::make_shared<ApiService>(config); });
    registry.registerLazy<BookRemoteDataSource>(
        [this] { return std::make_shared<BookRemoteDataSource>(registry.get<ApiService>()); });
    registry.registerLazy<BookRepository>(
        [this] { return std::make_shared<BookRepository>(registry.get<BookRemoteDataSource>()); });
    // The fixture owns this store; the empty deleter lets the registry hold a shared pointer
    // without destroying it.
    registry.registerInstance<BookLocalDataSource>(
        std::shared_ptr<BookLocalDataSource>(books.get(), [](BookLocalDataSource*) {}));
    registry.registerInstance<AudioLocalDataSource>(
        std::shared_ptr<AudioLocalDataSource>(audio.get(), [](AudioLocalDataSource*) {}));
    FakeConnectivityWatcher watcher({ConnectionKind::wifi});
    registry.registerInstance<ConnectivityWatcher>(
        std::shared_ptr<ConnectivityWatcher>(&watcher, [](ConnectivityWatcher*) {}));
    // The watcher lives on this test's stack while the shell uses it. The guard is declared after
    // the watcher, so the shell is unmounted first, whichever way the test ends.
    const auto unmountBeforeTheWatcherGoes = qScopeGuard([this] { unmount(); });
    registry.registerLazy<NetworkDataSource>(
        [this] { return std::make_shared<NetworkDataSource>(registry.get<ApiService>()); });
    registry.registerLazy<NetworkRepositoryImpl>([this] {
        return std::make_shared<NetworkRepositoryImpl>(registry.get<NetworkDataSource>());
    });
    simulator.clearRequests();
    mount();
    AppSnackBar& box = AppSnackBar::instance();

    ASSERT_TRUE(waitUntil([&] { return root->networkBloc()->isConnected(); }));
    EXPECT_FALSE(box.shown());
    // A VPN with no other connection beside it counts as being offline.
    watcher.setActive({ConnectionKind::vpn});
    ASSERT_TRUE(waitUntil([&] { return box.shown(); }));
    EXPECT_FALSE(box.success());
    EXPECT_EQ(box.message(), trKey("toast.no_internet"));
    // Hidden by hand, so that a box shown after the reconnection could only come from a new
    // message.
    box.hide();
    watcher.setActive({ConnectionKind::ethernet});
    ASSERT_TRUE(waitUntil([&] { return root->networkBloc()->isConnected(); }));
    drainEvents();
    EXPECT_FALSE(box.shown());

    // Counts the catalogue requests that have reached the simulator since its record was cleared.
    auto catalogueFetches = [&] { return simulator.requests("/api/v2/media").size(); };
    // Every call that was started has ended and its answer has been taken.
    auto settleCalls = [&] {
        // The first drain lets queued work start its calls, as zero pending calls would otherwise
        // mean little. The second delivers the answers that have just come in.
        drainEvents();
        ASSERT_TRUE(waitUntil([&] { return registry.get<ApiService>().pendingCalls() == 0; }));
        drainEvents();
    };
    ASSERT_TRUE(waitUntil([&] { return catalogueFetches() > 0; }));  // the start
    settleCalls();
    // The baseline is measured after the start has settled, so the number of fetches made by the
    // start itself does not matter.
    const size_t atStart = catalogueFetches();

    root->authBloc()->login(QStringLiteral("demo@varaqon.uz"), QStringLiteral("demo12345"));
    ASSERT_TRUE(waitUntil([&] { return root->authBloc()->authenticated(); }));
    // The shop and the application-wide catalogue list each fetch again.
    EXPECT_TRUE(waitUntil([&] { return catalogueFetches() == atStart + 2; }));
    root->authBloc()->logout();
    ASSERT_TRUE(waitUntil([&] { return !root->authBloc()->authenticated(); }));
    // Logging out is a change of status too and adds two more: with 2 fetches at the start, the
    // login makes 4 and the logout 6.
    EXPECT_TRUE(waitUntil([&] { return catalogueFetches() == atStart + 4; }));
    settleCalls();
    // The wait above ends the moment the count is reached. Checking again after all calls have
    // ended catches a surplus fetch that came late.
    EXPECT_EQ(catalogueFetches(), atStart + 4);
}

// Every text key the screens and the navigation panel name has a text in all three languages.
TEST(ShellTexts, EveryKeyOfTheScreensIsTranslatedInEachLanguage) {
    QStringList keys;
    for (const NavigationBarItem& item : NavigationBarModel::items())
        keys.append(item.titleKey);
    // Finds only keys written out as a literal with a dot, such as qsTr("reader.yes"). A key put
    // together at run time, or a plain text without a dot, is not collected.
    static const QRegularExpression literal(
        QStringLiteral(R"re(qsTr\("([a-z_]+\.[A-Za-z_0-9]+)"\))re"));
    QDirIterator files(QStringLiteral(":/qt/qml/Varaqon"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& match : literal.globalMatch(text))
            keys.append(match.captured(1));
    }
    keys.removeDuplicates();
    // If the resource folder or the pattern stopped matching, the loops below would have little to
    // check and still pass. This lower bound makes that visible.
    ASSERT_GT(keys.size(), 20);

    MemoryLocalePreference preference;
    for (const QString& locale : Localization::kSupportedLocales) {
        // Changing the saved locale and calling init again acts like a start in that language.
        preference.saved = locale;
        Localization::instance().init(&preference);
        for (const QString& key : keys) {
            // A lookup that gives back the key itself is taken as a missing text, so a translation
            // equal to its key would also be reported.
            EXPECT_NE(Localization::instance().text(key), key)
                << key.toStdString() << " in " << locale.toStdString();
        }
    }
    // The preference is a local object, so the shared localization must let go of it before the
    // test returns.
    Localization::instance().init(nullptr);
}

}  // namespace

}  // namespace home_shell_test
