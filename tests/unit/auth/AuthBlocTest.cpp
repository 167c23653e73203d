/*
 * Sends account events to the bloc and lets the simulator answer them, from sign-in and
 * registration to password reset, renaming, deletion and sign-out. Each test compares up to three
 * views of the result: the bloc's state, the session kept through AppPref, and the requests the
 * simulator recorded. Outcome objects gather the success and error callbacks of an event. The last
 * two tests go down to SQLite, where temporary triggers on the preference box refuse a write or
 * copy the files in the middle of one.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>

#include "AuthTestSupport.h"
#include "LogCapture.h"
#include "utils/Localization.h"

namespace auth_bloc_test {

using namespace auth_test;

namespace {

class AuthBlocTest : public AuthBlocFixture {};

QString text(const char* key) {
    return Localization::instance().text(QString::fromLatin1(key));
}

// Adds up the numeric purchased flags, so zero means that no listed item is bought. A missing
// field throws instead of counting as zero.
int purchasedCount(const Json& media) {
    int count = 0;
    for (const Json& item : media.at("items"))
        count += item.at("purchased").get<int>();
    return count;
}

std::optional<QVariantMap> storedUser() {
    return AppPref::getObject();
}

// Copies a box's files as a kill of the program at this moment leaves them on the disk; called
// from a trigger inside a write.
struct KillImage {
    // The path of the live database file; the names of its journal files are derived from it by
    // adding a suffix.
    QString boxPath;
    QString folder;
    bool taken = false;
};

// SQLite calls this as a scalar function from inside the trigger, and the KillImage arrives as the
// user data given at registration, so that object must outlive the writes. The -wal and -journal
// files are copied along because an unfinished transaction can only be recovered or dropped with
// them. File names stay the same so that a BoxStore opened on the folder finds the box.
void takeKillImage(sqlite3_context* context, int, sqlite3_value**) {
    auto* image = static_cast<KillImage*>(sqlite3_user_data(context));
    const QString name = QFileInfo(image->boxPath).fileName();
    for (const QString suffix : {"", "-wal", "-journal"}) {
        if (QFileInfo::exists(image->boxPath + suffix))
            QFile::copy(image->boxPath + suffix, QDir(image->folder).filePath(name + suffix));
    }
    image->taken = true;
    sqlite3_result_null(context);
}

}  // namespace

TEST_F(AuthBlocTest, SignInStoresTheSessionFirstAndItsTokenReachesLaterRequests) {
    const auto before = await(api.get("/v2/media?fields=id,purchased"));
    ASSERT_TRUE(before.isRight());
    EXPECT_EQ(purchasedCount(before.right()), 0);

    QString tokenWhenPublished;
    bloc.listen([&](const AuthState&, const AuthState& current) {
        // Reads the store at the very moment success is published. If the state were published
        // before the session was written, this would capture an empty token and the comparison
        // below would fail.
        if (current.status == SubmissionStatus::success)
            tokenWhenPublished = AppPref::getString(AppPref::kToken);
    });
    Outcome outcome;
    run(AuthEvents::Login{loginModel("demo@varaqon.uz", "demo12345"), outcome.callbacks()},
        outcome);

    ASSERT_EQ(outcome.successes, 1);
    // Exactly two states are allowed: one for the start and one for the end. An extra intermediate
    // state, such as a user published before success, would break the count.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].status, SubmissionStatus::inProgress);
    EXPECT_EQ(states[1].status, SubmissionStatus::success);
    EXPECT_EQ(states[1].authenticationStatus, AuthenticationStatus::authenticated);
    ASSERT_TRUE(states[1].user.has_value());
    EXPECT_EQ(states[1].user->username, "demo@varaqon.uz");
    EXPECT_EQ(states[1].user->token, "demo-token");
    EXPECT_EQ(tokenWhenPublished, "demo-token");
    EXPECT_EQ(storedUser(), states[1].user->toMap());

    const Json login = bodies("/api/v2/auth").at(0);
    // The body is compared as text, so the order of the fields matters and an additional field
    // would fail the test.
    EXPECT_EQ(login.dump(), R"({"username":"demo@varaqon.uz","password":"demo12345",)"
                            R"("type":"varaqonebook","version":"2.0.5","os":"windows"})");

    // Forgets the earlier requests, so that index 0 below is the one sent after the sign-in and
    // not the anonymous one from the start of the test.
    simulator.clearRequests();
    const auto after = await(api.get("/v2/media?fields=id,purchased"));
    ASSERT_TRUE(after.isRight());
    EXPECT_GT(purchasedCount(after.right()), 0);
    EXPECT_EQ(simulator.requests("/api/v2/media").at(0).at("headers").at("authorization"),
              "Bearer demo-token");
}

TEST_F(AuthBlocTest, WrongPasswordFailsWithTheTranslatedTextAndOneReportWithoutThePassword) {
    Outcome outcome;
    run(AuthEvents::Login{loginModel("demo@varaqon.uz", "not-the-password-42"),
                          outcome.callbacks()},
        outcome);

    ASSERT_EQ(outcome.errors, QStringList{text("toast.unauthorized")});
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(bloc.state().status, SubmissionStatus::failure);
    EXPECT_FALSE(bloc.state().user.has_value());
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
    EXPECT_FALSE(storedUser().has_value());
    // The refused sign-in must produce one report that names the request. The report's message and
    // body, and the text shown to the user, are then searched for the password, since each of them
    // could carry it out of the program.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].method, "POST");
    EXPECT_EQ(reports[0].url, simulator.apiBaseUrl() + "/v2/auth");
    for (const QString& reported : {reports[0].message, reports[0].body, outcome.errors[0]})
        EXPECT_FALSE(reported.contains("not-the-password-42")) << reported.toStdString();
}

TEST_F(AuthBlocTest, RegistrationThenCodeSignsInWithThePlatformVersion) {
    const QString username = freshUsername();
    RegisterModel model;
    model.username = username;
    model.password = "secret12";
    model.confirmPassword = "secret12";
    model.firstName = "Aziz";
    model.lastName = "Karimov";
    model.city = "Toshkent";

    Outcome registered;
    run(AuthEvents::Register{model, registered.callbacks()}, registered);
    ASSERT_EQ(registered.successes, 1) << registered.errors.join(", ").toStdString();
    EXPECT_EQ(bloc.state().status, SubmissionStatus::success);
    EXPECT_EQ(bloc.state().username, username);
    EXPECT_EQ(bodies("/api/v2/register").at(0).dump(),
              R"({"username":")" + username.toStdString() +
                  R"(","password":"secret12","type":"varaqonebook","os":"windows",)"
                  R"("confirm_password":"secret12","first_name":"Aziz","last_name":"Karimov",)"
                  R"("city":"Toshkent"})");

    Outcome wrongCode;
    // A wrong code must leave the account unconfirmed but still confirmable: the same model is
    // used again below with the right code.
    run(AuthEvents::ConfirmRegister{model, "00000", wrongCode.callbacks()}, wrongCode);
    EXPECT_EQ(wrongCode.errors, QStringList{text("toast.wrong_confirmation_code")});
    EXPECT_FALSE(bloc.state().user.has_value());

    Outcome confirmed;
    run(AuthEvents::ConfirmRegister{model, lastCode(username), confirmed.callbacks()}, confirmed);
    EXPECT_EQ(confirmed.successes, 1) << confirmed.errors.join(", ").toStdString();
    ASSERT_TRUE(bloc.state().user.has_value());
    EXPECT_EQ(bloc.state().user->username, username);
    EXPECT_EQ(bloc.state().user->firstName, "Aziz");
    EXPECT_EQ(bloc.state().authenticationStatus, AuthenticationStatus::authenticated);
    EXPECT_EQ(AppPref::getString(AppPref::kToken), bloc.state().user->token);
    // No Login event was added in this test, so this request comes from the confirmation itself,
    // which signs in with the model's username and password. Its version is kPlatformVersion,
    // whereas a plain Login sends the fixed "2.0.5".
    const Json login = bodies("/api/v2/auth").at(0);
    EXPECT_EQ(login.at("username"), username.toStdString());
    EXPECT_EQ(login.at("password"), "secret12");
    EXPECT_EQ(login.at("version"), kPlatformVersion.toStdString());
    EXPECT_EQ(bodies("/api/v2/register/confirm").back().at("os"), "windows");
}

TEST_F(AuthBlocTest, ForgottenPasswordIsResetWithTheCodeAndTheNewPasswordSignsIn) {
    const QString username = freshUsername();
    createAccount(username, "oldpass1");

    Outcome unknown;
    run(AuthEvents::ForgotPassword{"nobody." + username, unknown.callbacks()}, unknown);
    EXPECT_EQ(unknown.errors, QStringList{text("toast.tempUserNotFound")});
    // An unknown username ends as canceled, not as failure, although the error callback still
    // runs.
    EXPECT_EQ(bloc.state().status, SubmissionStatus::canceled);

    Outcome asked;
    run(AuthEvents::ForgotPassword{username, asked.callbacks()}, asked);
    ASSERT_EQ(asked.successes, 1);
    EXPECT_EQ(bloc.state().username, username);
    EXPECT_EQ(bodies("/api/v2/user/forgot-password").back().at("type"), "varaqonebook");

    Outcome notANumber;
    run(AuthEvents::ConfirmPassword{"12a45", notANumber.callbacks()}, notANumber);
    EXPECT_EQ(notANumber.errors, QStringList{text("toast.wrong_confirmation_code")});

    const QString code = lastCode(username);
    Outcome confirmed;
    run(AuthEvents::ConfirmPassword{code, confirmed.callbacks()}, confirmed);
    ASSERT_EQ(confirmed.successes, 1) << confirmed.errors.join(", ").toStdString();
    // Both attempts reach the server. "12a45" does not convert to a number and is sent as a null
    // code, which the server refuses; the real code is sent as a number, so one such as "04821"
    // would travel as 4821.
    const std::vector<Json> sent = bodies("/api/v2/user/confirm");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].at("code").is_null());
    EXPECT_EQ(sent[1].at("code"), code.toLongLong());
    // The event carries only the code; the username comes from the state left by the
    // ForgotPassword step, so the order of the steps matters.
    EXPECT_EQ(sent[1].at("username"), username.toStdString());

    Outcome reset;
    run(AuthEvents::ResetPassword{"newpass1", "newpass1", reset.callbacks()}, reset);
    ASSERT_EQ(reset.successes, 1) << reset.errors.join(", ").toStdString();
    EXPECT_EQ(bodies("/api/v2/user/reset-password").back().dump(),
              R"({"username":")" + username.toStdString() +
                  R"(","password":"newpass1","old_password":"newpass1"})");

    // Signing in with both passwords shows that the server really replaced the old one, which the
    // success callback alone would not prove.
    Outcome oldPassword;
    run(AuthEvents::Login{loginModel(username, "oldpass1"), oldPassword.callbacks()}, oldPassword);
    EXPECT_EQ(oldPassword.errors, QStringList{text("toast.unauthorized")});
    Outcome newPassword;
    run(AuthEvents::Login{loginModel(username, "newpass1"), newPassword.callbacks()}, newPassword);
    EXPECT_EQ(newPassword.successes, 1);
}

TEST_F(AuthBlocTest, UsernameChangeShowsTheNewNameWhileTheStoredRecordKeepsTheOld) {
    const QString oldName = signInFreshAccount();
    const QString newName = "renamed." + oldName;
    ChangingUsernameModel model;
    model.oldUsername = oldName;
    model.newUsername = newName;
    model.password = "secret12";
    model.type = "varaqonebook";
    model.usernameType = "email";

    Outcome changed;
    run(AuthEvents::UsernameChanged{model, changed.callbacks()}, changed);
    ASSERT_EQ(changed.successes, 1) << changed.errors.join(", ").toStdString();
    // Until the code is confirmed the two names differ on purpose: the state's username is the
    // requested one, while the user record still holds the name that is valid on the server.
    EXPECT_EQ(bloc.state().username, newName);
    EXPECT_EQ(bloc.state().user->username, oldName);

    Outcome confirmed;
    // The code is looked up under the new name, because that is where the server sends it.
    // Confirming updates the user in memory, and the stored record is left as it was.
    run(AuthEvents::ConfirmChangingUsername{lastCode(newName), confirmed.callbacks()}, confirmed);
    ASSERT_EQ(confirmed.successes, 1) << confirmed.errors.join(", ").toStdString();
    EXPECT_EQ(bloc.state().user->username, newName);
    EXPECT_EQ(storedUser()->value("username").toString(), oldName);
    const Json sent = bodies("/api/v2/user/confirm-change-username").at(0);
    EXPECT_EQ(sent.at("old_username"), oldName.toStdString());
    EXPECT_EQ(sent.at("username_type"), "email");
}

TEST_F(AuthBlocTest, DeletionWithTheCodeSignsOutAndASecondRequestWhileBusyIsIgnored) {
    const QString username = signInFreshAccount();

    Outcome first;
    Outcome second;
    // Both events are added before any answer can arrive, so the second finds the first in
    // progress. It is dropped without calling either callback, which is why the test waits for the
    // first alone and cannot use run for the second.
    bloc.add(AuthEvents::Deleted{first.callbacks()});
    bloc.add(AuthEvents::Deleted{second.callbacks()});
    ASSERT_TRUE(waitUntil([&] { return first.ended(); }));
    // Gives a late callback of the second event the chance to arrive; without this the check that
    // it never ended could pass too early.
    drainEvents();
    EXPECT_EQ(first.successes, 1) << first.errors.join(", ").toStdString();
    EXPECT_FALSE(second.ended());
    EXPECT_EQ(simulator.requests("/api/v2/user/delete").size(), 1u);

    Outcome wrongCode;
    run(AuthEvents::ConfirmationDelete{"00000", wrongCode.callbacks()}, wrongCode);
    EXPECT_EQ(wrongCode.errors, QStringList{text("toast.wrong_confirmation_code")});
    EXPECT_TRUE(bloc.state().user.has_value());

    Outcome confirmed;
    run(AuthEvents::ConfirmationDelete{lastCode(username), confirmed.callbacks()}, confirmed);
    EXPECT_EQ(confirmed.successes, 1) << confirmed.errors.join(", ").toStdString();
    // Equality with a default state covers every compared field, so nothing of the deleted account
    // may linger, not even the busy status.
    EXPECT_EQ(bloc.state(), AuthState{});
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
    EXPECT_FALSE(storedUser().has_value());

    Outcome signIn;
    // The password was right until the deletion, so the refusal shows that the account is gone on
    // the server and not merely signed out here.
    run(AuthEvents::Login{loginModel(username, "secret12"), signIn.callbacks()}, signIn);
    EXPECT_EQ(signIn.errors, QStringList{text("toast.unauthorized")});
}

TEST_F(AuthBlocTest, SignOutRemovesExactlyTheSessionAndAFailedOneKeepsItAndSaysWhy) {
    signInFreshAccount();
    await(AppPref::putBool(AppPref::kIsNight, true));
    UntypedBox& box = store->openUntypedBox(QStringLiteral("pref_box"));
    // Taken after the night setting is written, so the snapshot holds the session's keys as well
    // as an unrelated preference that must survive the sign-out.
    QList<BoxKey> keysBefore = box.keys();

    simulator.armFault("/api/auth/logout", "http500");
    int signedOut = 0;
    QStringList failures;
    bloc.add(AuthEvents::Logout{[&] { ++signedOut; },
                                [&](const QString& message) { failures << message; }});
    // Waits for the state and then drains the events, so that the callbacks are counted whichever
    // of the two comes first.
    ASSERT_TRUE(waitUntil([&] { return bloc.state().status == SubmissionStatus::failure; }));
    drainEvents();
    EXPECT_EQ(signedOut, 0);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_FALSE(failures.front().isEmpty());
    EXPECT_TRUE(bloc.state().user.has_value());
    EXPECT_EQ(box.keys(), keysBefore);

    bloc.add(AuthEvents::Logout{[&] { ++signedOut; }});
    bloc.add(AuthEvents::Logout{[&] { ++signedOut; }});  // refused: the first is in progress
    ASSERT_TRUE(waitUntil([&] { return signedOut > 0; }));
    drainEvents();
    EXPECT_EQ(signedOut, 1);
    // Two requests in total: the one that met the armed fault and the one that succeeded. The
    // repeated event must not add a third.
    EXPECT_EQ(simulator.requests("/api/auth/logout").size(), 2u);
    EXPECT_EQ(bloc.state(), AuthState{});
    // Taking just the token and the user out of the snapshot gives the exact set of keys that
    // should remain, so removing too much fails as surely as removing too little.
    keysBefore.removeAll(BoxKey(AppPref::kToken));
    keysBefore.removeAll(BoxKey(AppPref::kUser));
    EXPECT_EQ(box.keys(), keysBefore);
    EXPECT_TRUE(AppPref::getBool(AppPref::kIsNight));
}

TEST_F(AuthBlocTest, StartRestoresAStoredSessionWithoutAsking) {
    // With an empty store the check must leave the state at its default, which is the starting
    // point for the restored session below.
    bloc.add(AuthEvents::UserChecked{});
    drainEvents();
    EXPECT_EQ(bloc.state(), AuthState{});

    UserModel user;
    user.username = "aziz@example.uz";
    user.firstName = "Aziz";
    user.token = "t-1";
    // Writes the record straight into the store, as an earlier run would have left it. The await
    // matters: the check that follows has to find it already there.
    await(AppPref::putObject(user.toMap()));
    bloc.add(AuthEvents::UserChecked{});
    drainEvents();
    EXPECT_EQ(bloc.state().user, user);
    EXPECT_EQ(bloc.state().authenticationStatus, AuthenticationStatus::authenticated);
    // Restoring is not a submission, so the status stays initial while the authentication status
    // changes.
    EXPECT_EQ(bloc.state().status, SubmissionStatus::initial);
    EXPECT_TRUE(simulator.requests("/api").empty());
}

TEST_F(AuthBlocTest, ScreensDriveItFromJavaScriptWithoutSeeingTheToken) {
    QJSEngine engine;
    // An object without a parent that is handed to the engine would otherwise belong to
    // JavaScript, and the garbage collector could delete the fixture's bloc.
    QJSEngine::setObjectOwnership(&bloc, QJSEngine::CppOwnership);
    engine.globalObject().setProperty("authBloc", engine.newQObject(&bloc));
    auto signIn = [&](const char* password) {
        // The result starts empty and either callback fills it, so a non-empty text marks the end
        // of the attempt. The password is pasted into a quoted script string and therefore must
        // not contain a single quote.
        engine.evaluate(QStringLiteral("var result = ''; authBloc.login('demo@varaqon.uz', '%1', "
                                       "function() { result = 'signed in' }, "
                                       "function(message) { result = message })")
                            .arg(password));
        EXPECT_TRUE(waitUntil([&] { return !engine.evaluate("result").toString().isEmpty(); }));
        drainEvents();
        return engine.evaluate("result").toString();
    };

    EXPECT_EQ(signIn("wrong-one"), text("toast.unauthorized"));
    EXPECT_TRUE(engine.evaluate("!authBloc.signedIn && !authBloc.user && !authBloc.busy").toBool());

    EXPECT_EQ(signIn("demo12345"), "signed in");
    EXPECT_EQ(engine.evaluate("authBloc.user.username").toString(), "demo@varaqon.uz");
    EXPECT_TRUE(engine.evaluate("authBloc.signedIn && authBloc.authenticated").toBool());
    // The script sees the username of the same user object, so an undefined token means that the
    // property is not exposed, not that the user is missing.
    EXPECT_TRUE(engine.evaluate("authBloc.user.token === undefined").toBool());
    EXPECT_EQ(bodies("/api/v2/auth").back().at("version"), "2.0.5");
}

TEST_F(AuthBlocTest, ASignInWhoseSessionCannotBeStoredLeavesNoHalfSession) {
    UntypedBox& box = store->openUntypedBox(QStringLiteral("pref_box"));
    // The disk takes the token, then refuses the user record.
    const QByteArray userRow = BoxKey(AppPref::kUser).toCbor().toCbor().toHex();
    // The key's CBOR bytes are written as a hexadecimal blob literal to match the id column. A
    // TEMP trigger belongs to its connection, so it has to be created through the box's own
    // handle, and it leaves the schema on disk unchanged. ABORT makes the insert fail with the
    // given text.
    const QByteArray trigger =
        "CREATE TEMP TRIGGER refuse_user BEFORE INSERT ON main.records "
        "WHEN NEW.id = x'" +
        userRow + "' BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END";
    ASSERT_EQ(sqlite3_exec(box.file().handle(), trigger.constData(), nullptr, nullptr, nullptr),
              SQLITE_OK);

    LogCapture log("ebook.auth");
    Outcome outcome;
    run(AuthEvents::Login{loginModel("demo@varaqon.uz", "demo12345"), outcome.callbacks()},
        outcome);

    EXPECT_EQ(outcome.successes, 0);
    // The user reads a sentence; the store's own text goes to the log.
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_EQ(outcome.errors[0], text("toast.storage_error"));
    EXPECT_TRUE(log.lines().join('\n').contains("full")) << log.lines().join('\n').toStdString();
    EXPECT_EQ(bloc.state().status, SubmissionStatus::failure);
    EXPECT_NE(bloc.state().authenticationStatus, AuthenticationStatus::authenticated);
    EXPECT_FALSE(bloc.state().user.has_value());
    // The token was accepted before the user record was refused, so its absence shows that the
    // first write was taken back as well.
    EXPECT_FALSE(box.containsKey(AppPref::kToken));
    EXPECT_FALSE(box.containsKey(AppPref::kUser));
    // The next start finds nobody signed in, and requests carry no token.
    bloc.add(AuthEvents::UserChecked{});
    drainEvents();
    EXPECT_FALSE(bloc.state().user.has_value());
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
}

// The program killed while the sign-in writes its session, between the token and the user:
// the next start finds no half session, is signed out and sends no token.
TEST_F(AuthBlocTest, AKillBetweenTheTwoWritesOfASignInLeavesNoHalfSession) {
    UntypedBox& box = store->openUntypedBox(QStringLiteral("pref_box"));
    QTemporaryDir afterKill;
    // The copies go to a separate folder, so the sign-in can finish normally in the original box
    // while the image keeps the earlier moment.
    KillImage image{store->pathOf(QStringLiteral("pref_box")), afterKill.path()};
    ASSERT_EQ(sqlite3_create_function(box.file().handle(), "kill_image", 0, SQLITE_UTF8, &image,
                                      &takeKillImage, nullptr, nullptr),
              SQLITE_OK);
    // The image is taken as the second of the session's two records is about to be written.
    const QByteArray token = BoxKey(AppPref::kToken).toCbor().toCbor().toHex();
    const QByteArray user = BoxKey(AppPref::kUser).toCbor().toCbor().toHex();
    // The counter makes the trigger independent of which record is written first. The first
    // matching insert sets n to 1 and the WHERE skips the call; the second sets it to 2 and
    // kill_image runs before that row is inserted. Both the table and the trigger are temporary
    // and live only in this connection.
    const QByteArray trigger =
        "CREATE TEMP TABLE session_rows (n INTEGER); INSERT INTO session_rows VALUES (0);"
        "CREATE TEMP TRIGGER kill_point BEFORE INSERT ON main.records "
        "WHEN NEW.id IN (x'" +
        token + "', x'" + user +
        "') BEGIN "
        "UPDATE session_rows SET n = n + 1; "
        "SELECT kill_image() WHERE (SELECT n FROM session_rows) = 2; END";
    ASSERT_EQ(sqlite3_exec(box.file().handle(), trigger.constData(), nullptr, nullptr, nullptr),
              SQLITE_OK);

    Outcome outcome;
    run(AuthEvents::Login{loginModel("demo@varaqon.uz", "demo12345"), outcome.callbacks()},
        outcome);
    ASSERT_EQ(outcome.successes, 1);
    // Without this check a trigger that never fired would leave the folder empty, and the missing
    // keys below would prove nothing.
    ASSERT_TRUE(image.taken);

    // Opening the copied files stands for the next start: SQLite deals with any unfinished
    // transaction it finds beside the database.
    BoxStore restarted(afterKill.path());
    UntypedBox& left = restarted.openUntypedBox(QStringLiteral("pref_box"));
    EXPECT_FALSE(left.containsKey(AppPref::kToken));
    EXPECT_FALSE(left.containsKey(AppPref::kUser));
    // AppPref works on whichever box is attached, so the copy must be attached before the clean-up
    // and the check. The bloc itself signed in above, so the unauthenticated status below has to
    // come from what the copy contains.
    AppPref::attach(&left);
    await(AppPref::discardHalfSession());
    bloc.add(AuthEvents::UserChecked{});
    drainEvents();
    EXPECT_EQ(bloc.state().authenticationStatus, AuthenticationStatus::unauthenticated);
    simulator.clearRequests();
    ASSERT_TRUE(await(api.get("/v2/media?fields=id,purchased")).isRight());
    EXPECT_FALSE(simulator.requests("/api/v2/media").at(0).at("headers").contains("authorization"));
    // Detaches the box because it belongs to the local store, which is destroyed when the test
    // returns; AppPref would otherwise keep a dangling pointer.
    AppPref::attach(nullptr);
}

}  // namespace auth_bloc_test
