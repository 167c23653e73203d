/*
 * Exercises social sign-in, where the app opens a service's page in the browser under a state
 * identifier and then polls the server until that state is answered. The polling loop sleeps three
 * seconds on the virtual clock before each request, so a pending sleeper marks the point between
 * two polls and attempt() can step the loop one request at a time. pressButton() plays the user by
 * submitting a form of the simulator's identity page. Together they check success, cancellation,
 * refusal and giving up without real waiting.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>

#include "AuthTestSupport.h"
#include "features/auth/data/SocialAuthAddress.h"
#include "platform/qt/QtUuidGenerator.h"

namespace social_login_test {

using namespace auth_test;
using namespace std::chrono_literals;

namespace {

const QString kCheckState = QStringLiteral("/site/zenvoro/newapi/checkstate");

class SocialLoginTest : public AuthBlocFixture {
protected:
    // Lets the polling loop make its next attempt and waits until that attempt has ended.
    void attempt(const Outcome& outcome) {
        // The loop sleeps before it asks, so a sleeper must be pending before time moves. Exactly
        // one is expected: with two polling loops asleep the count is 2 and this wait fails.
        ASSERT_TRUE(waitUntil([&] { return clock.pendingSleepers() == 1; }));
        clock.advance(3s);
        // An unanswered poll puts the loop back to sleep, while a final answer or an error ends
        // the outcome. Waiting for either covers both endings of an attempt.
        ASSERT_TRUE(waitUntil([&] { return clock.pendingSleepers() == 1 || outcome.ended(); }));
    }

    Json polls() { return simulator.requests(kCheckState); }

    // What the identity page's two buttons do: the form's address with its hidden fields.
    void pressButton(const QUrl& authorizationPage, const QString& button) {
        int status = 0;
        const QString page = QString::fromUtf8(
            simulator.getBlocking(authorizationPage.toString(QUrl::FullyEncoded), &status));
        ASSERT_EQ(status, 200) << page.toStdString();
        // Group 1 is the form's action, group 2 the run of input tags and group 3 the button's id.
        // The match depends on this exact attribute order and on nothing standing between the
        // tags, so a change to the page's markup ends in the FAIL below.
        static const QRegularExpression form(
            R"re(<form method="get" action="([^"]+)">((?:<input[^>]*>)+)<button id="(\w+)")re");
        static const QRegularExpression field(R"re(name="(\w+)" value="([^"]*)")re");
        for (auto forms = form.globalMatch(page); forms.hasNext();) {
            const auto match = forms.next();
            if (match.captured(3) != button)
                continue;
            QUrlQuery query;
            // An input with name="state" value="abc" adds state=abc. An empty value is matched too
            // and sent as an empty item.
            for (auto fields = field.globalMatch(match.captured(2)); fields.hasNext();) {
                const auto pair = fields.next();
                query.addQueryItem(pair.captured(1), pair.captured(2));
            }
            QUrl target(match.captured(1));
            // Replaces any query already in the action, as a browser does when it submits a GET
            // form.
            target.setQuery(query);
            simulator.getBlocking(target.toString(QUrl::FullyEncoded), &status);
            ASSERT_EQ(status, 200);
            return;
        }
        FAIL() << "no button " << button.toStdString();
    }
};

}  // namespace

TEST_F(SocialLoginTest, AddressesOfTheThreeServicesOpenTheirPagesWithAFreshState) {
    const QString site = config.siteBaseUrl;
    const QString identity = simulator.baseUrl() + "/identity/";
    // Each expected address ends in "state=", so the opened address must be exactly this text
    // followed by the identifier.
    const std::vector<std::pair<SSOEnum, QString>> expected = {
        {SSOEnum::facebook, identity +
                                "facebook/v2.10/dialog/oauth?client_id=fb-client&response_type=code"
                                "&redirect_uri=" +
                                site +
                                "/zenvoro/newapi/facebook&response_type=code"
                                "&scope=public_profile,email&state="},
        {SSOEnum::google, identity +
                              "google/o/oauth2/auth?client_id=google-client"
                              "&response_type=code&redirect_uri=" +
                              site + "/zenvoro/newapi/google&scope=email+profile&state="},
        {SSOEnum::yandex,
         identity + "yandex/authorize?client_id=yandex-client&response_type=code&state="},
    };
    // The queued identifiers of the fixture would prove nothing about format or uniqueness, so a
    // second bloc gets the real generator while sharing the fixture's repository and recording
    // browser.
    QtUuidGenerator realUuids;
    AuthBlocEnvironment env = environment();
    env.uuidGenerator = &realUuids;
    AuthBloc pressed(repository, env);
    // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the
    // variant.
    static const QRegularExpression v4(
        "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

    QStringList states;
    for (const auto& [type, address] : expected) {
        EXPECT_EQ(SocialAuthAddress::of(type, config), address);
        const QString state = pressed.openSocialSignIn(SSO::name(type));
        EXPECT_TRUE(v4.match(state).hasMatch()) << state.toStdString();
        // A repeated state would let one sign-in pick up the answer meant for another.
        EXPECT_FALSE(states.contains(state));
        states << state;
        // The browser's list grows across the loop, so its length must equal the number of states:
        // one page opened for each press.
        ASSERT_EQ(browser.opened.size(), states.size());
        EXPECT_EQ(browser.opened.back().toString(), address + state);
        int status = 0;
        const QByteArray page = simulator.getBlocking(address + state, &status);
        EXPECT_EQ(status, 200);
        EXPECT_TRUE(page.contains("<button id=\"allow\"")) << page.toStdString();
    }
}

TEST_F(SocialLoginTest, SignsInWhenALaterPollFindsTheStateSignedIn) {
    const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Queued before openSocialSignIn(), which takes its state from this generator.
    uuids.next = {fresh};
    const QString state = bloc.openSocialSignIn("google");
    ASSERT_EQ(state, fresh);

    Outcome outcome;
    bloc.add(AuthEvents::SocialLogin{SSOEnum::google, state, outcome.callbacks()});
    // Two polls find the state unanswered and must leave the outcome open. Only the third, made
    // after the button was pressed, signs in, which gives the three sleeps and three requests
    // checked below.
    attempt(outcome);
    attempt(outcome);
    EXPECT_FALSE(outcome.ended());
    pressButton(browser.opened.at(0), "allow");
    attempt(outcome);

    ASSERT_EQ(outcome.successes, 1) << outcome.errors.join(", ").toStdString();
    ASSERT_TRUE(bloc.state().user.has_value());
    EXPECT_EQ(bloc.state().user->username, "google.user@varaqon.uz");
    EXPECT_EQ(bloc.state().user->firstName, "Google");
    EXPECT_EQ(bloc.state().user->lastName, "");
    EXPECT_EQ(bloc.state().status, SubmissionStatus::success);
    EXPECT_EQ(bloc.state().authenticationStatus, AuthenticationStatus::authenticated);
    // The session must also reach the settings box, both as the bare token and as the whole user
    // map.
    EXPECT_EQ(AppPref::getString(AppPref::kToken), bloc.state().user->token);
    EXPECT_EQ(AppPref::getObject(), bloc.state().user->toMap());
    EXPECT_EQ(clock.requestedSleeps(), std::vector<std::chrono::milliseconds>(3, 3s));
    const Json sent = polls();
    ASSERT_EQ(sent.size(), 3u);
    for (const Json& poll : sent) {
        EXPECT_EQ(poll.at("method"), "POST");
        // polls() returns ordered_json, whose equality depends on key order. Reparsing as plain
        // json, which sorts its keys, lets the fields arrive in any order.
        const nlohmann::json form = nlohmann::json::parse(poll.at("form").dump());
        EXPECT_EQ(form, (nlohmann::json{{"service", "2"},
                                        {"os", "windows"},
                                        {"ver", kPlatformVersion.toStdString()},
                                        {"type", "varaqonebook"},
                                        {"state", state.toStdString()}}));
    }
}

TEST_F(SocialLoginTest, CancellingLetsTheRunningAttemptFinishThenStops) {
    Outcome outcome;
    // Nobody presses a button for this state, so each poll comes back unanswered and the loop goes
    // back to sleep.
    bloc.add(AuthEvents::SocialLogin{SSOEnum::facebook, QUuid::createUuid().toString(),
                                     outcome.callbacks()});
    attempt(outcome);
    bloc.add(AuthEvents::SocialLoginCancelled{});
    drainEvents();
    EXPECT_EQ(bloc.state().status, SubmissionStatus::canceled);

    clock.advance(3s);  // the attempt that was already waiting still asks
    ASSERT_TRUE(waitUntil([&] { return outcome.ended(); }));
    EXPECT_EQ(outcome.errors, QStringList{"Cancelled"});
    // One poll from attempt() and one from the sleep that was already running when the
    // cancellation came; no third is scheduled.
    EXPECT_EQ(polls().size(), 2u);
    EXPECT_EQ(clock.pendingSleepers(), 0);
    // The late "Cancelled" error must not turn the status into failure.
    EXPECT_EQ(bloc.state().status, SubmissionStatus::canceled);
}

TEST_F(SocialLoginTest, ACancelledPollingStopsEvenWhenANewSignInStartedFirst) {
    Outcome first;
    bloc.add(AuthEvents::SocialLogin{SSOEnum::yandex, QUuid::createUuid().toString(),
                                     first.callbacks()});
    attempt(first);
    bloc.add(AuthEvents::SocialLoginCancelled{});
    // Starts while the cancelled loop is still asleep. If a new sign-in simply reset a shared
    // cancel flag, the first loop would come back to life here.
    Outcome second;
    bloc.add(AuthEvents::SocialLogin{SSOEnum::yandex, QUuid::createUuid().toString(),
                                     second.callbacks()});
    drainEvents();
    EXPECT_EQ(bloc.state().status, SubmissionStatus::inProgress);

    // No virtual time passed between the two starts of sleep, so this one step wakes both loops.
    // The first then ends and the second goes back to sleep, leaving one sleeper.
    clock.advance(3s);
    ASSERT_TRUE(waitUntil([&] { return first.ended() && clock.pendingSleepers() == 1; }));
    EXPECT_EQ(first.errors, QStringList{"Cancelled"});
    EXPECT_FALSE(second.ended());
    // The first loop's ending must not overwrite the status that now belongs to the second
    // sign-in.
    EXPECT_EQ(bloc.state().status, SubmissionStatus::inProgress);
}

TEST_F(SocialLoginTest, AnAnswerOtherThan200StopsAtTheFirstAttempt) {
    struct Case {
        const char* name;
        // Runs before the login event, so the very first poll already meets the fault or the
        // refusal.
        std::function<void(const QString& state)> arrange;
        QString message;
    };
    const std::vector<Case> cases = {
        {"server error page", [&](const QString&) { simulator.armFault(kCheckState, "http500"); },
         "Format xatoligi"},
        {"refused at the identity service",
         [&](const QString& state) {
             pressButton(QUrl(SocialAuthAddress::withState(SSOEnum::yandex, config, state)),
                         "deny");
         },
         "Kirish bekor qilindi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bloc and the simulator are reused by both cases, so the log is emptied to keep the
        // count of one poll per case.
        simulator.clearRequests();
        const QString state = QUuid::createUuid().toString(QUuid::WithoutBraces);
        c.arrange(state);
        Outcome outcome;
        bloc.add(AuthEvents::SocialLogin{SSOEnum::yandex, state, outcome.callbacks()});
        attempt(outcome);
        EXPECT_EQ(outcome.errors, QStringList{c.message});
        EXPECT_EQ(bloc.state().status, SubmissionStatus::failure);
        EXPECT_EQ(polls().size(), 1u);
        // No sleeper left means no further attempt is planned.
        EXPECT_EQ(clock.pendingSleepers(), 0);
    }
}

TEST_F(SocialLoginTest, GivesUpAfterSixtyUnansweredPolls) {
    Outcome outcome;
    bloc.add(AuthEvents::SocialLogin{SSOEnum::google, QUuid::createUuid().toString(),
                                     outcome.callbacks()});
    // The sixtieth attempt should end the outcome, 180 virtual seconds after the start. The bound
    // of 61 leaves room for one poll too many, which the counts below would show, yet keeps a loop
    // that does not stop from hanging the test.
    for (int i = 0; i < 61 && !outcome.ended(); ++i)
        attempt(outcome);

    EXPECT_EQ(outcome.errors, QStringList{"Soʻrovga javob berilmadi"});
    EXPECT_EQ(bloc.state().status, SubmissionStatus::failure);
    EXPECT_EQ(polls().size(), 60u);
    EXPECT_EQ(clock.requestedSleeps(), std::vector<std::chrono::milliseconds>(60, 3s));
    EXPECT_EQ(clock.pendingSleepers(), 0);
}

}  // namespace social_login_test
