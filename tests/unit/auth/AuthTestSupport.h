/*
 * Gives the sign-in tests a complete session state machine: requests travel through the real
 * ApiService to the simulator process, while time, identifiers and the browser are replaced by
 * controllable doubles. A test adds an event carrying an Outcome's callbacks, turns the event loop
 * until that Outcome has ended, then compares the bloc's state, the recorded states and the
 * requests the simulator saw. AppPref is bound globally, so the fixture attaches its own box on
 * construction and detaches it on destruction. The simulator outlives each fixture, which is why
 * account names must not repeat.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "../api/ApiTestSupport.h"
#include "AsyncTest.h"
#include "RecordingBrowser.h"
#include "SimulatorProcess.h"
#include "VirtualClock.h"
#include "core/data/ApiService.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStore.h"
#include "features/auth/data/AuthDataSource.h"
#include "features/auth/data/AuthRepositoryImpl.h"
#include "features/auth/presentation/AuthBloc.h"
#include "platform/UrlLauncher.h"
#include "platform/UuidGenerator.h"

namespace auth_test {

using Json = nlohmann::ordered_json;

// In a URL-encoded form a raw plus sign decodes to a space, so comparing against this value also
// notices a missing escape.
inline const QString kPlatformVersion = QStringLiteral("3.1.4+7");

// Records how one request ended.
struct Outcome {
    int successes = 0;
    QStringList errors;

    // Both lambdas capture this, so the Outcome has to stay at the same address and outlive the
    // request; a copy made afterwards would not receive the counts.
    AuthCallbacks callbacks() {
        return {[this] { ++successes; }, [this](const QString& message) { errors << message; }};
    }
    bool ended() const { return successes + errors.size() > 0; }
};

class FixedUuids : public UuidGenerator {
public:
    QStringList next;
    // takeFirst() requires a non-empty list, so a test must queue one value for each identifier
    // the bloc will request.
    QString v4() override { return next.takeFirst(); }
};

// A session state machine over the real API client and the shared simulator, with a fresh
// settings box, a virtual clock and recorded error reports.
class AuthBlocFixture : public ::testing::Test {
protected:
    AuthBlocFixture() {
        api_test::resetSimulatorAndLanguage();
        // The members already exist when this body runs, so anything api or bloc reads from
        // AppPref while being constructed does not come from this test's box.
        AppPref::attach(&store->openUntypedBox(QStringLiteral("pref_box")));
        api.setErrorReporter([this](const ApiService::ErrorAnswer& a) { reports.push_back(a); });
        bloc.listen(
            [this](const AuthState&, const AuthState& current) { states.push_back(current); });
    }
    // The destructor body runs before the members are destroyed, so AppPref lets go of the box
    // while the store still owns it.
    ~AuthBlocFixture() override { AppPref::attach(nullptr); }

    // Called from bloc's member initialiser: clock, uuids, browser and config must stay declared
    // above bloc, or it would receive objects that are not built yet.
    AuthBlocEnvironment environment() {
        AuthBlocEnvironment environment;
        environment.clock = &clock;
        environment.appVersion = [] { return kPlatformVersion; };
        environment.uuidGenerator = &uuids;
        environment.urlLauncher = &browser;
        environment.config = config;
        return environment;
    }

    // Sends the event and runs the event loop until its callbacks have been called.
    void run(AuthEvent event, const Outcome& outcome) {
        bloc.add(std::move(event));
        // A failed ASSERT leaves only this helper, not the calling test, so callers still check
        // the outcome themselves.
        ASSERT_TRUE(waitUntil([&] { return outcome.ended(); }));
        drainEvents();
    }

    // The last confirmation code the simulator sent to `to`.
    QString lastCode(const QString& to) {
        const QByteArray body =
            simulator.getBlocking("/_control/accounts/codes?to=" + api_test::query(to));
        const Json codes = Json::parse(body.toStdString());
        if (codes.empty())
            return QString();
        return QString::fromStdString(codes.back().at("code").get<std::string>());
    }

    // The bodies the simulator received on that path, oldest first.
    std::vector<Json> bodies(const QString& path) {
        std::vector<Json> result;
        for (const Json& request : simulator.requests(path)) {
            // The exact comparison drops requests logged under a longer or different path. Each
            // remaining body must be JSON, since parse() throws on other text.
            if (request.at("path") == path.toStdString())
                result.push_back(Json::parse(request.at("body").get<std::string>()));
        }
        return result;
    }

    static QString freshUsername() {
        static int counter = 0;
        return QStringLiteral("user%1.%2@example.uz")
            .arg(QCoreApplication::applicationPid())
            .arg(++counter);
    }

    // An account registered and confirmed on the server, not signed in here.
    void createAccount(const QString& username, const QString& password) {
        // Goes through dataSource directly, so the bloc's state and the recorded states stay
        // untouched. Registration must succeed first, because lastCode() can only find the code it
        // caused.
        RegisterModel model;
        model.username = username;
        model.password = password;
        model.confirmPassword = password;
        model.firstName = QStringLiteral("Aziz");
        model.lastName = QStringLiteral("Karimov");
        model.type = QStringLiteral("varaqonebook");
        model.os = QStringLiteral("windows");
        ASSERT_TRUE(await(dataSource.registerUser(model.toJson())).isRight());
        ASSERT_TRUE(await(dataSource.confirmRegister(lastCode(username), username)).isRight());
    }

    LoginModel loginModel(const QString& username, const QString& password) {
        LoginModel model;
        model.username = username;
        model.password = password;
        model.type = QStringLiteral("varaqonebook");
        model.version = QStringLiteral("2.0.5");
        model.os = QStringLiteral("windows");
        return model;
    }

    // A fresh account, signed in through the state machine.
    QString signInFreshAccount(const QString& password = QStringLiteral("secret12")) {
        const QString username = freshUsername();
        createAccount(username, password);
        Outcome outcome;
        run(AuthEvents::Login{loginModel(username, password), outcome.callbacks()}, outcome);
        EXPECT_EQ(outcome.successes, 1) << outcome.errors.join(", ").toStdString();
        // Drops the traces of registration and login, so the test that follows counts only its own
        // states and requests.
        states.clear();
        simulator.clearRequests();
        return username;
    }

    // The simulator's identity pages stand in for the three services.
    static AppConfig authConfig() {
        AppConfig config = api_test::simulatorConfig();
        const QString identity = SimulatorProcess::shared().baseUrl() + "/identity/";
        config.facebookAuthHost = identity + "facebook";
        config.googleAuthHost = identity + "google";
        config.yandexAuthHost = identity + "yandex";
        config.facebookClientId = "fb-client";
        config.googleClientId = "google-client";
        config.yandexClientId = "yandex-client";
        return config;
    }

    SimulatorProcess& simulator = SimulatorProcess::shared();
    AppConfig config = authConfig();
    QTemporaryDir dir;
    // Declared after dir and therefore destroyed before it, so the store is closed by the time the
    // temporary directory is removed.
    std::unique_ptr<BoxStore> store = std::make_unique<BoxStore>(dir.path());
    ApiService api{config};  // the token comes from the settings box, as in the program
    std::vector<ApiService::ErrorAnswer> reports;
    AuthDataSource dataSource{api, [] { return kPlatformVersion; }};
    AuthRepositoryImpl repository{dataSource};
    VirtualClock clock;
    FixedUuids uuids;
    RecordingBrowser browser;
    AuthBloc bloc{repository, environment()};
    std::vector<AuthState> states;
};

}  // namespace auth_test
