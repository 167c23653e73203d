#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrlQuery>

#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "SimulatorProcess.h"
#include "VirtualClock.h"
#include "core/data/AppConfig.h"
#include "features/common/presentation/AppSnackBar.h"
#include "platform/UrlLauncher.h"
#include "routing/AppNavigator.h"

namespace account_dialogs_test {

using namespace shell_test;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

const QString kDemoUser = QStringLiteral("demo@varaqon.uz");
const QString kDemoPassword = QStringLiteral("demo12345");
// A field's TextInput.echoMode while its text shows and while it is hidden.
constexpr int kNormalEcho = 0;
constexpr int kPasswordEcho = 2;

// The home shell against the simulator, driven through the account dialogs as a user would:
// clicks, typing, Tab, Enter and Escape.
class AccountDialogs : public ShellTest {
protected:
    SimulatorProcess& simulator = SimulatorProcess::shared();
    AppConfig original = AppConfig::current();
    RecordingBrowser browser;
    VirtualClock clock;  // times the social sign-in's polling

    AccountDialogs() {
        simulator.clearFaults();
        simulator.clearRequests();
        AppConfig config = AppConfig::defaults();
        config.apiBaseUrl = simulator.apiBaseUrl();
        config.siteBaseUrl = simulator.siteBaseUrl();
        config.googleAuthHost = simulator.baseUrl() + "/identity/google";
        config.googleClientId = QStringLiteral("google-client");
        AppConfig::setCurrent(config);
        registry.registerLazy<ApiService>(
            [config] { return std::make_shared<ApiService>(config); });
        registry.registerInstance<UrlLauncher>(
            std::shared_ptr<UrlLauncher>(&browser, [](UrlLauncher*) {}));
        registry.registerInstance<Clock>(std::shared_ptr<Clock>(&clock, [](Clock*) {}));
    }

    ~AccountDialogs() override {
        unmount();
        simulator.clearFaults();
        AppConfig::setCurrent(original);
    }

    AuthBloc& auth() { return *root->authBloc(); }
    AppSnackBar& box() { return AppSnackBar::instance(); }

    // A dialog (a pop-up) that is open, or an item that is shown.
    bool isOpen(const char* objectName) {
        if (QQuickItem* shown = item(objectName); shown && shown->isVisible())
            return true;
        for (QObject* found : window->findChildren<QObject*>(QString::fromLatin1(objectName))) {
            if (auto* shown = qobject_cast<QQuickItem*>(found); shown && shown->isVisible())
                return true;
            if (found->property("opened").toBool())
                return true;
        }
        return false;
    }
    void waitOpen(const char* objectName) {
        ASSERT_TRUE(waitUntil([&] { return isOpen(objectName); })) << objectName;
        settle();
    }
    // Gone from the screen, its closing animation included.
    void waitClosed(const char* objectName) {
        ASSERT_TRUE(waitUntil([&] {
            for (QObject* found : window->findChildren<QObject*>(QString::fromLatin1(objectName))) {
                if (found->property("visible").toBool())
                    return false;
            }
            QQuickItem* shown = item(objectName);
            return !shown || !shown->isVisible();
        })) << objectName;
    }

    // The text field inside one of the program's input fields.
    QQuickItem* field(const char* objectName) {
        QQuickItem* input = item(objectName);
        return input ? findItem(input, QStringLiteral("inputFieldText")) : nullptr;
    }
    // A missing item fails the test here rather than dereferencing nothing.
    QString itemProperty(const char* objectName, const char* name) {
        QQuickItem* found = item(objectName);
        EXPECT_NE(found, nullptr) << objectName;
        return found ? found->property(name).toString() : QStringLiteral("<none>");
    }
    QString text(const char* objectName) { return itemProperty(objectName, "text"); }
    QString error(const char* objectName) { return itemProperty(objectName, "errorText"); }

    void fill(const char* objectName, const QString& value) {
        click(field(objectName));
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        type(value);
    }
    void paste(const char* objectName, const QString& value) {
        click(field(objectName));
        QGuiApplication::clipboard()->setText(value);
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
    }

    void openLogin() {
        click(item("userButton"));
        waitOpen("loginPage");
    }

    // The last confirmation code the simulator sent to `to`.
    QString lastCode(const QString& to) {
        const Json codes =
            Json::parse(simulator
                            .getBlocking("/_control/accounts/codes?to=" +
                                         QString::fromLatin1(QUrl::toPercentEncoding(to)))
                            .toStdString());
        return codes.empty() ? QString()
                             : QString::fromStdString(codes.back().at("code").get<std::string>());
    }
    size_t requests(const char* path) {
        size_t count = 0;
        for (const Json& request : simulator.requests(QString::fromLatin1(path)))
            count += request.at("path") == path;
        return count;
    }

    static QString freshUsername() {
        static int counter = 0;
        return QStringLiteral("ui%1.%2@example.uz")
            .arg(QCoreApplication::applicationPid())
            .arg(++counter);
    }

    // Registers and confirms an account on the server (not signed in here).
    void createAccount(const QString& username, const QString& password) {
        AuthDataSource& source = registry.get<AuthDataSource>();
        RegisterModel model;
        model.username = username;
        model.password = password;
        model.confirmPassword = password;
        model.firstName = QStringLiteral("Aziz");
        model.lastName = QStringLiteral("Karimov");
        model.type = QStringLiteral("varaqonebook");
        model.os = QStringLiteral("windows");
        ASSERT_TRUE(await(source.registerUser(model.toJson())).isRight());
        ASSERT_TRUE(await(source.confirmRegister(lastCode(username), username)).isRight());
    }

    void signInThroughTheDialog(const QString& username, const QString& password) {
        openLogin();
        fill("loginUsername", username);
        fill("loginPassword", password);
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return auth().signedIn(); }));
        waitClosed("loginPage");
    }

    void typeCode(const QString& code) {
        waitOpen("confirmPage");
        click(item("confirmCode"));
        type(code);
    }

    bool spinnerShown(const char* button) {
        QQuickItem* spinner = findItem(item(button), QStringLiteral("primaryButtonSpinner"));
        return spinner && spinner->isVisible();
    }

    // The control that has the keyboard focus, named by the nearest named item around it (a
    // field's text is named by its field).
    QString focused() {
        for (QQuickItem* at = window->activeFocusItem(); at; at = at->parentItem()) {
            if (!at->objectName().isEmpty() && at->objectName() != QStringLiteral("inputFieldText"))
                return at->objectName();
        }
        return QString();
    }

    // The node a screen reader finds for `role` and `name` anywhere in the window, or null.
    QAccessibleInterface* accessible(QAccessible::Role role, const QString& name) {
        std::function<QAccessibleInterface*(QAccessibleInterface*, int)> find =
            [&](QAccessibleInterface* node, int depth) -> QAccessibleInterface* {
            if (!node || depth > 40)
                return nullptr;
            if (node->role() == role && node->text(QAccessible::Name) == name)
                return node;
            for (int i = 0; i < node->childCount(); ++i) {
                if (QAccessibleInterface* found = find(node->child(i), depth + 1))
                    return found;
            }
            return nullptr;
        };
        return find(QAccessible::queryAccessibleInterface(window.get()), 0);
    }
};

TEST_F(AccountDialogs, DemoSignInByKeyboardShowsTheUserAndSignOutWaitsForTheServer) {
    mount();
    openLogin();
    // The username field has the focus; an empty form shows its errors and sends nothing.
    EXPECT_TRUE(field("loginUsername")->hasActiveFocus());
    press(Qt::Key_Tab);
    EXPECT_TRUE(field("loginPassword")->hasActiveFocus());
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !error("loginPassword").isEmpty(); }));
    EXPECT_EQ(error("loginUsername"), trKey("toast.emptyField"));
    EXPECT_EQ(error("loginPassword"), trKey("toast.emptyField"));
    EXPECT_EQ(requests("/api/v2/auth"), 0u);
    snapshot(QStringLiteral("login-errors"));

    // A wrong password: the server's text, the dialog stays with what was typed.
    click(field("loginUsername"));
    type(kDemoUser);
    press(Qt::Key_Tab);
    type(QStringLiteral("wrong-password"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return box().shown(); }));
    EXPECT_FALSE(box().success());
    EXPECT_EQ(box().message(), trKey("toast.unauthorized"));
    EXPECT_TRUE(isOpen("loginPage"));
    EXPECT_EQ(text("loginUsername"), kDemoUser);
    box().hide();

    fill("loginPassword", kDemoPassword);
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return auth().signedIn(); }));
    waitClosed("loginPage");
    EXPECT_EQ(text("userButtonName").trimmed(),
              auth().user().toMap().value("firstName").toString() + " " +
                  auth().user().toMap().value("lastName").toString());
    EXPECT_TRUE(box().success());

    // Sign-out: the menu closes before the question opens; a failing request keeps the
    // question open with the failure shown and the user signed in.
    click(item("userButton"));
    waitOpen("userMenu_logout");
    snapshot(QStringLiteral("user-menu"));
    click(item("userMenu_logout"));
    waitOpen("logoutQuestion");
    EXPECT_FALSE(object("userMenu")->property("visible").toBool());
    simulator.armFault("/api/auth/logout", "http500");
    click(item("dialogAcceptButton"));
    ASSERT_TRUE(waitUntil([&] { return box().shown() && !box().success(); }));
    EXPECT_EQ(box().title(), trKey("toast.error"));
    drainEvents();
    EXPECT_TRUE(isOpen("logoutQuestion"));
    EXPECT_TRUE(auth().signedIn());

    click(item("dialogAcceptButton"));
    ASSERT_TRUE(waitUntil([&] { return !auth().signedIn(); }));
    waitClosed("logoutQuestion");
    EXPECT_EQ(text("userButtonText"), trKey("login.lg_btn"));
}

// Bad answers and bad input at sign-in: each ends with a clear message and a dialog that still
// works, and no press sends more than one request.
TEST_F(AccountDialogs, SignInSurvivesSlowAndFailingServersDoublePressesAndPastedText) {
    mount();
    openLogin();
    fill("loginUsername", kDemoUser);
    fill("loginPassword", kDemoPassword);

    // The server fails: its failure text, the dialog stays usable.
    simulator.armFault("/api/v2/auth", "http500");
    click(item("loginButton"));
    ASSERT_TRUE(waitUntil([&] { return box().shown(); }));
    EXPECT_FALSE(box().success());
    EXPECT_FALSE(box().message().isEmpty());
    EXPECT_TRUE(isOpen("loginPage"));
    ASSERT_TRUE(waitUntil([&] { return !auth().busy(); }));
    box().hide();

    // A pasted 10,000-character password goes once and gets the server's answer.
    simulator.clearRequests();
    paste("loginPassword", QString(10000, QLatin1Char('x')));
    EXPECT_EQ(text("loginPassword").size(), 10000);
    click(item("loginButton"));
    ASSERT_TRUE(waitUntil([&] { return box().shown(); }));
    EXPECT_EQ(box().message(), trKey("toast.unauthorized"));
    EXPECT_EQ(requests("/api/v2/auth"), 1u);
    box().hide();

    // A username pasted with blanks around it is not an address: said under the field.
    simulator.clearRequests();
    paste("loginUsername", QStringLiteral("  ") + kDemoUser + QStringLiteral(" "));
    fill("loginPassword", kDemoPassword);
    click(item("loginButton"));
    ASSERT_TRUE(waitUntil([&] { return !error("loginUsername").isEmpty(); }));
    EXPECT_EQ(error("loginUsername"), trKey("login.enter_email_phone"));
    EXPECT_EQ(requests("/api/v2/auth"), 0u);

    // A slow server: busy until it answers; a second press meanwhile sends nothing.
    fill("loginUsername", kDemoUser);
    simulator.clearRequests();
    simulator.armFault("/api/v2/auth", "delay:1500");
    click(item("loginButton"));
    click(item("loginButton"));
    ASSERT_TRUE(waitUntil([&] { return spinnerShown("loginButton"); }));
    EXPECT_FALSE(auth().signedIn());
    ASSERT_TRUE(waitUntil([&] { return auth().signedIn(); }));
    waitClosed("loginPage");
    drainEvents(20);
    EXPECT_EQ(requests("/api/v2/auth"), 1u);
}

TEST_F(AccountDialogs, RegistrationInTwoStepsThenTheCodeSignsTheNewUserIn) {
    mount();
    const QString username = freshUsername();
    openLogin();
    click(item("registerLink"));
    waitOpen("registerStep1");
    EXPECT_FALSE(isOpen("loginPage"));
    EXPECT_TRUE(field("registerUsername")->hasActiveFocus());
    type(username);
    press(Qt::Key_Tab);
    type(QStringLiteral("secret12"));
    press(Qt::Key_Return);  // on to the confirmation field
    EXPECT_TRUE(field("registerConfirmation")->hasActiveFocus());
    type(QStringLiteral("secret13"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !error("registerConfirmation").isEmpty(); }));
    EXPECT_EQ(error("registerConfirmation"), trKey("reg.invalid_pass"));
    EXPECT_FALSE(isOpen("registerStep2"));

    fill("registerConfirmation", QStringLiteral("secret12"));
    press(Qt::Key_Return);
    waitOpen("registerStep2");
    EXPECT_TRUE(isOpen("registerStep1"));  // step 2 lies on top of step 1
    type(QStringLiteral("A"));
    press(Qt::Key_Tab);
    type(QStringLiteral("Karimov"));
    press(Qt::Key_Tab);
    press(Qt::Key_Return);  // the city may stay empty
    ASSERT_TRUE(waitUntil([&] { return !error("registerFirstName").isEmpty(); }));
    EXPECT_EQ(error("registerFirstName"), trKey("reg.enter_first"));
    EXPECT_EQ(requests("/api/v2/register"), 0u);

    fill("registerFirstName", QStringLiteral("Aziz"));
    press(Qt::Key_Return);
    waitOpen("confirmPage");
    EXPECT_FALSE(isOpen("registerStep1"));
    EXPECT_FALSE(isOpen("registerStep2"));
    EXPECT_TRUE(text("confirmSentTo").contains(username));
    EXPECT_EQ(text("confirmCountdown"), QStringLiteral("03:00"));
    ASSERT_TRUE(waitUntil([&] { return text("confirmCountdown") == QStringLiteral("02:59"); }));

    // A wrong code: the server's text, the cells are emptied for the next try.
    const QString code = lastCode(username);
    ASSERT_EQ(code.size(), 5);
    typeCode(code == QStringLiteral("00000") ? QStringLiteral("11111") : QStringLiteral("00000"));
    ASSERT_TRUE(waitUntil([&] { return box().shown(); }));
    EXPECT_EQ(box().message(), trKey("toast.wrong_confirmation_code"));
    EXPECT_TRUE(isOpen("confirmPage"));
    ASSERT_TRUE(waitUntil([&] { return text("confirmCode").isEmpty(); }));

    // The fifth character sends the code; blanks typed in between do not count.
    type(code.left(2) + QStringLiteral(" ") + code.mid(2));
    ASSERT_TRUE(waitUntil([&] { return auth().signedIn(); }));
    waitClosed("confirmPage");
    EXPECT_EQ(auth().user().toMap().value("username").toString(), username);
    EXPECT_EQ(text("userButtonName").trimmed(), QStringLiteral("Aziz Karimov"));
}

TEST_F(AccountDialogs, ForgottenPasswordLeadsThroughTheCodeToANewPasswordThatSignsIn) {
    const QString username = freshUsername();
    createAccount(username, QStringLiteral("secret12"));
    mount();
    openLogin();
    click(item("forgotPasswordLink"));
    waitOpen("forgotPasswordPage");
    type(QStringLiteral("nobody@example.uz"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return box().shown(); }));
    EXPECT_EQ(box().message(), trKey("toast.tempUserNotFound"));
    EXPECT_TRUE(isOpen("forgotPasswordPage"));

    fill("forgotUsername", username);
    press(Qt::Key_Return);
    waitOpen("confirmPage");  // the code has been sent
    typeCode(lastCode(username));
    waitOpen("resetPasswordPage");
    EXPECT_FALSE(isOpen("confirmPage"));

    type(QStringLiteral("short"));
    press(Qt::Key_Return);
    type(QStringLiteral("other1"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !error("resetConfirmation").isEmpty(); }));
    EXPECT_EQ(error("resetPassword"), trKey("login.enter_password"));
    EXPECT_EQ(error("resetConfirmation"), trKey("reg.invalid_pass"));

    fill("resetPassword", QStringLiteral("newsecret1"));
    fill("resetConfirmation", QStringLiteral("newsecret1"));
    press(Qt::Key_Return);
    waitOpen("loginPage");
    EXPECT_EQ(text("loginUsername"), QString());  // a fresh, empty sign-in
    type(username);
    press(Qt::Key_Tab);
    type(QStringLiteral("newsecret1"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return auth().signedIn(); }));
}

TEST_F(AccountDialogs, UsernameChangeAndAccountDeletionTakeTheirCodes) {
    const QString username = freshUsername();
    createAccount(username, QStringLiteral("secret12"));
    mount();
    signInThroughTheDialog(username, QStringLiteral("secret12"));

    click(item("userButton"));
    waitOpen("userMenu_changeUsername");
    click(item("userMenu_changeUsername"));
    waitOpen("changeUsernamePage");
    EXPECT_EQ(text("currentUsername"), username);
    EXPECT_TRUE(field("newUsername")->hasActiveFocus());
    // The current username cannot be changed here: Tab passes it by.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), QStringLiteral("authDialogClose"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("newUsername"));
    const QString renamed = freshUsername();
    type(renamed);
    press(Qt::Key_Tab);
    type(QStringLiteral("secret12"));
    press(Qt::Key_Return);
    waitOpen("confirmPage");
    EXPECT_TRUE(isOpen("changeUsernamePage"));  // the confirmation lies on top
    type(lastCode(renamed));
    waitClosed("changeUsernamePage");
    waitClosed("confirmPage");
    EXPECT_EQ(auth().user().toMap().value("username").toString(), renamed);

    // Deletion: a failing request keeps the question open under its error.
    click(item("userButton"));
    waitOpen("userMenu_delete");
    click(item("userMenu_delete"));
    waitOpen("deleteQuestion");
    simulator.armFault("/api/v2/user/delete", "http500");
    box().hide();
    click(item("dialogAcceptButton"));
    ASSERT_TRUE(waitUntil([&] { return box().shown(); }));
    EXPECT_FALSE(box().success());
    EXPECT_EQ(box().title(), trKey("toast.error"));
    ASSERT_TRUE(waitUntil([&] { return !auth().busy(); }));
    EXPECT_TRUE(isOpen("deleteQuestion"));

    click(item("dialogAcceptButton"));
    waitOpen("confirmPage");
    EXPECT_FALSE(isOpen("deleteQuestion"));
    type(lastCode(renamed));
    ASSERT_TRUE(waitUntil([&] { return !auth().signedIn(); }));
    waitClosed("confirmPage");
    EXPECT_EQ(AppNavigator::instance().openDialogCount(), 0);
}

// The identity page stands in for the service in the browser.
TEST_F(AccountDialogs, SocialSignInCompletesInTheBrowserAndCanBeCancelledAtAnyMoment) {
    mount();
    auto allowInBrowser = [&](const QUrl& page) {
        const QString html = QString::fromUtf8(simulator.getBlocking(page.toString()));
        static const QRegularExpression form(
            R"re(<form method="get" action="([^"]+)">((?:<input[^>]*>)+)<button id="allow")re");
        static const QRegularExpression input(R"re(name="(\w+)" value="([^"]*)")re");
        const auto match = form.match(html);
        ASSERT_TRUE(match.hasMatch()) << html.toStdString();
        QUrlQuery query;
        for (const auto& pair : input.globalMatch(match.captured(2)))
            query.addQueryItem(pair.captured(1), pair.captured(2));
        QUrl target(match.captured(1));
        target.setQuery(query);
        int status = 0;
        simulator.getBlocking(target.toString(QUrl::FullyEncoded), &status);
        ASSERT_EQ(status, 200);
    };
    auto pollOnce = [&] {
        ASSERT_TRUE(waitUntil([&] { return clock.pendingSleepers() == 1; }));
        clock.advance(3s);
    };

    // The browser never comes back: the cancel closes the dialog at once, the polling stops at
    // its next turn, and the user's own cancel shows no failure.
    openLogin();
    click(item("socialButton_google"));
    waitOpen("socialWaiting");
    EXPECT_FALSE(isOpen("loginPage"));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(item("authDialogTitle")->property("text").toString(),
              trKey("login.social_title").replace("{}", "Google"));
    pollOnce();  // one unanswered turn
    ASSERT_TRUE(waitUntil([&] { return clock.pendingSleepers() == 1; }));
    click(item("socialBack"));
    waitClosed("socialWaiting");
    EXPECT_FALSE(auth().busy());
    pollOnce();
    ASSERT_TRUE(waitUntil([&] {
        return clock.pendingSleepers() == 0 && registry.get<ApiService>().pendingCalls() == 0;
    }));
    drainEvents(20);
    EXPECT_EQ(clock.pendingSleepers(), 0);  // the polling has ended
    EXPECT_FALSE(auth().signedIn());
    EXPECT_FALSE(box().shown());

    // Allowed in the browser: the next poll signs in and closes the waiting dialog.
    openLogin();
    click(item("socialButton_google"));
    waitOpen("socialWaiting");
    ASSERT_EQ(browser.opened.size(), 2);
    allowInBrowser(browser.opened.at(1));
    pollOnce();
    ASSERT_TRUE(waitUntil([&] { return auth().signedIn(); }));
    waitClosed("socialWaiting");
    EXPECT_TRUE(box().success());

    // A user of an outside service cannot change the username.
    click(item("userButton"));
    waitOpen("userMenu_logout");
    EXPECT_FALSE(item("userMenu_changeUsername")->isVisible());
    EXPECT_TRUE(item("userMenu_delete")->isVisible());
}

// Tab goes through the sign-in dialog in reading order and round again, Shift+Tab the other
// way; the page behind never gets the focus.
TEST_F(AccountDialogs, TabGoesRoundTheSignInDialogInReadingOrder) {
    mount();
    openLogin();
    const QStringList order{
        "loginUsername",         "loginPassword",       "passwordEye",         "forgotPasswordLink",
        "socialButton_facebook", "socialButton_google", "socialButton_yandex", "loginButton",
        "registerLink",          "authDialogClose",
    };
    ASSERT_EQ(focused(), order.front());
    QStringList forward;
    for (int i = 0; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        forward << focused();
    }
    EXPECT_EQ(forward, order.mid(1) + order.mid(0, 1));

    QStringList backward;
    for (int i = 0; i < order.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focused();
    }
    QStringList reversed(order.rbegin(), order.rend());
    EXPECT_EQ(backward, reversed);
    EXPECT_TRUE(isOpen("loginPage"));
}

// What is typed after Tab has moved onto the eye goes on into the password, where the user
// sees it; Space on the eye shows the password, a click on it leaves the focus in the field.
TEST_F(AccountDialogs, TypingOnThePasswordEyeGoesIntoThePassword) {
    mount();
    openLogin();
    click(field("loginPassword"));
    type(QStringLiteral("abc"));
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), QStringLiteral("passwordEye"));
    type(QStringLiteral("de"));
    EXPECT_EQ(text("loginPassword"), QStringLiteral("abcde"));
    EXPECT_EQ(focused(), QStringLiteral("loginPassword"));
    EXPECT_EQ(text("loginUsername"), QString());
    EXPECT_EQ(field("loginPassword")->property("echoMode").toInt(), kPasswordEcho);

    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_EQ(field("loginPassword")->property("echoMode").toInt(), kNormalEcho);
    EXPECT_EQ(text("loginPassword"), QStringLiteral("abcde"));
    QAccessible::setActive(true);
    EXPECT_NE(accessible(QAccessible::Button, trKey("login.hide_password")), nullptr);

    click(field("loginPassword"));
    click(item("passwordEye"));
    EXPECT_EQ(field("loginPassword")->property("echoMode").toInt(), kPasswordEcho);
    EXPECT_EQ(focused(), QStringLiteral("loginPassword"));
    type(QStringLiteral("f"));
    EXPECT_EQ(text("loginPassword"), QStringLiteral("abcdef"));
}

// Each account dialog is a dialog named by its title for a screen reader, and Escape closes
// it.
TEST_F(AccountDialogs, DialogsAreNamedByTheirTitleAndEscapeClosesThem) {
    mount();
    QAccessible::setActive(true);
    struct Case {
        const char* page;
        const char* link;  // on the sign-in dialog, or null
        const char* title;
    };
    const std::vector<Case> cases{
        {"loginPage", nullptr, "login.welcome"},
        {"forgotPasswordPage", "forgotPasswordLink", "login.forget"},
        {"registerStep1", "registerLink", "login.reg"},
    };
    for (const Case& c : cases) {
        openLogin();
        if (c.link) {
            click(item(c.link));
            waitOpen(c.page);
        }
        EXPECT_NE(accessible(QAccessible::Dialog, trKey(c.title)), nullptr) << c.page;
        press(Qt::Key_Escape);
        waitClosed(c.page);
        EXPECT_EQ(AppNavigator::instance().openDialogCount(), 0) << c.page;
    }
}

// A screen reader finds the shell's controls and the dialogs' fields and buttons by name.
TEST_F(AccountDialogs, ScreenReadersFindTheControlsByRoleAndName) {
    mount();
    auto named = [&](QAccessible::Role role, const QString& name) {
        std::function<bool(QAccessibleInterface*, int)> find = [&](QAccessibleInterface* node,
                                                                   int depth) {
            if (!node || depth > 40)
                return false;
            if (node->role() == role && node->text(QAccessible::Name) == name)
                return true;
            for (int i = 0; i < node->childCount(); ++i) {
                if (find(node->child(i), depth + 1))
                    return true;
            }
            return false;
        };
        return find(QAccessible::queryAccessibleInterface(window.get()), 0);
    };
    struct Case {
        QAccessible::Role role;
        QString name;
    };
    const std::vector<Case> shell{
        // The template controls report their own roles: an entry of the navigation list, and
        // a button that opens the language menu.
        {QAccessible::ListItem, trKey("nav.books")},
        {QAccessible::Button, trKey("login.lg_btn")},
        {QAccessible::Button, trKey("nav.theme")},
        {QAccessible::Button, trKey("profile.language") + ": " + text("languageShortName")},
        {QAccessible::EditableText, trKey("search.title")},
        {QAccessible::Button, trKey("window.minimize")},
        {QAccessible::Button, trKey("window.close")},
    };
    for (const Case& c : shell)
        EXPECT_TRUE(named(c.role, c.name)) << c.name.toStdString();

    openLogin();
    const std::vector<Case> login{
        {QAccessible::EditableText, trKey("login.lg_txt")},
        {QAccessible::EditableText, trKey("login.ps_txt")},
        {QAccessible::Button, trKey("login.show_password")},
        {QAccessible::Link, trKey("login.forget")},
        {QAccessible::Button, trKey("login.social_title").replace("{}", "Yandex")},
        {QAccessible::Button, trKey("common.close")},
    };
    for (const Case& c : login)
        EXPECT_TRUE(named(c.role, c.name)) << c.name.toStdString();

    // Escape closes the dialog.
    press(Qt::Key_Escape);
    waitClosed("loginPage");
}

}  // namespace

}  // namespace account_dialogs_test
