/*
 * Tests the update check from the comparison of two version texts up to the object behind the
 * update button. The comparison and the reading of the version file are tested on plain values.
 * The bloc tests run the real chain, from UpdaterBloc through the use case, repository, data
 * source and ApiService to a simulator process that serves the version file. That simulator is
 * shared, so a version announced by one test has to be withdrawn before the next.
 */
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "../api/ApiTestSupport.h"
#include "AsyncTest.h"
#include "RecordingBrowser.h"
#include "core/data/ApiService.h"
#include "features/books/data/RecordFormatError.h"
#include "features/updater/data/UpdaterDatasourceImpl.h"
#include "features/updater/data/UpdaterModel.h"
#include "features/updater/data/UpdaterRepositoryImpl.h"
#include "features/updater/presentation/UpdaterBloc.h"
#include "platform/UrlLauncher.h"

namespace updater_test {

using namespace api_test;

namespace {

// Used as the running program's version and, in one test, as the announced one, build suffix
// included.
const QString kRunningVersion = QStringLiteral("2.0.3+3");

// Makes the web site's version file announce `version`; an empty text announces the
// program's own version again.
void announceVersion(const QString& version) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(SimulatorProcess::shared().baseUrl() + "/_control/version"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // A DELETE withdraws the announcement and a POST sets one. The version goes into the JSON
    // unescaped, so it must not contain quotes or backslashes.
    QNetworkReply* reply =
        version.isEmpty()
            ? network.deleteResource(request)
            : network.post(request, QByteArray(R"({"version": ")") + version.toUtf8() + "\"}");
    // On a timeout the ASSERT leaves the function before the unfinished reply's status is read.
    ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();
}

// The version check of one start against the shared simulator.
class UpdaterBlocTest : public ::testing::Test {
protected:
    void SetUp() override { resetSimulatorAndLanguage(); }
    // Withdraws the announcement even after a failed test, since the simulator goes on serving the
    // tests that follow.
    void TearDown() override { announceVersion({}); }

    // Builds the chain anew, starts the check and returns once it has ended. The bloc works
    // through the fixture's repository, and a second call replaces that together with the layers
    // below it, so afterwards an earlier bloc should only have its state read.
    std::unique_ptr<UpdaterBloc> checkWith(const AppConfig& config) {
        api = std::make_unique<ApiService>(config, [] { return QString(); });
        dataSource = std::make_unique<UpdaterDatasourceImpl>(*api);
        repository = std::make_unique<UpdaterRepositoryImpl>(*dataSource);
        auto bloc = std::make_unique<UpdaterBloc>(
            GetUpdaterData(*repository), [] { return kRunningVersion; }, &browser,
            config.siteBaseUrl);
        bloc->start();
        // Success and failure both count as an end. EXPECT is used because ASSERT cannot leave a
        // function that returns a value.
        const bool ended = waitUntil([&] {
            return bloc->status() == SubmissionStatus::success ||
                   bloc->status() == SubmissionStatus::failure;
        });
        EXPECT_TRUE(ended);
        return bloc;
    }

    SimulatorProcess& simulator = SimulatorProcess::shared();
    RecordingBrowser browser;
    // Each of these refers to the one declared before it, and destruction in reverse order keeps
    // that one alive long enough.
    std::unique_ptr<ApiService> api;
    std::unique_ptr<UpdaterDatasourceImpl> dataSource;
    std::unique_ptr<UpdaterRepositoryImpl> repository;
};

}  // namespace

TEST(CheckVersion, ComparesPiecesAsIntegersOverTheCurrentVersion) {
    struct Case {
        const char* current;
        const char* latest;
        bool newer;
    };
    // Rows with a malformed text expect false rather than an error, so a broken version file
    // offers no update: a letter, an empty piece, a leading space and a sign are covered. In the
    // row with 10.0.0 the first pieces decide, 2 < 10, although as text "10" sorts before "2".
    const Case cases[] = {
        {"2.0.3", "2.0.10", true},    // 3 < 10, not "10" < "3"
        {"2.1.0", "2.0.9", false},    // decided at the second piece
        {"2.0.3", "2.0.3", false},    // equal texts
        {"2.0.3", "2.0.3.1", false},  // more pieces with equal first ones
        {"2.0.3", "2.1", true},       // decided before the latest runs out
        {"2.0.3", "2.0", false},      // the latest runs out first
        {"2.0.9", "10.0.0", true},
        {"2.0.3+3", "2.0.4", true},  // the running program's build suffix is not compared
        {"2.0.3+3", "2.0.3", false},
        {"2.0.3+3", "2.0.2", false},
        {"2.0.3", "", false},  // the file names no version
        {"2.0.3", "2.0.x", false},
        {"2.0.3", "2..4", false},
        {"2.0.3", " 2.0.4", false},
        {"2.0.3", "-3.0.0", false},
        {"", "2.0.4", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdaterEntity::checkVersion(c.current, c.latest), c.newer)
            << c.current << " against " << c.latest;
    }
}

TEST(UpdaterModel, ReadsThreePlatformsAndEmptiesAMissingOne) {
    // The three platforms differ on purpose: one is complete, one lacks this program's entry and
    // one is null.
    const auto model = UpdaterModel::fromMap(nlohmann::ordered_json::parse(R"({
        "win": {"varaqonebook": "2.0.4", "varaqonkids": "1.2.1"},
        "mac": {"varaqonkids": "1.1.0"},
        "linux": null})"));
    // This program's version gets its own field, while the other names are kept as pairs.
    EXPECT_EQ(model.win.varaqonebook, "2.0.4");
    EXPECT_EQ(model.win.otherApplications,
              (QList<QPair<QString, QString>>{{"varaqonkids", "1.2.1"}}));
    EXPECT_EQ(model.mac.varaqonebook, "");
    EXPECT_EQ(model.linux, UpdaterVersion{});
    EXPECT_EQ(UpdaterModel::fromMap(nlohmann::ordered_json::object()), UpdaterModel{});
    // Writing the model out and reading it back must lose nothing, the empty platforms included.
    EXPECT_EQ(UpdaterModel::fromMap(model.toMap()), model);

    // Something missing or null is read as empty, but a wrong type is an error: a text instead of
    // the whole map, a text instead of a platform, and a number instead of a version.
    for (const char* bad :
         {R"("2.0.4")", R"({"win": "2.0.4"})", R"({"win": {"varaqonebook": 204}})"}) {
        EXPECT_THROW(UpdaterModel::fromMap(nlohmann::ordered_json::parse(bad)), RecordFormatError)
            << bad;
    }
}

TEST_F(UpdaterBlocTest, ANewerAnnouncedVersionOffersTheUpdateAndAnEqualOneDoesNot) {
    announceVersion("2.0.4");
    auto newer = checkWith(simulatorConfig());
    EXPECT_EQ(newer->status(), SubmissionStatus::success);
    EXPECT_TRUE(newer->hasUpdate());
    EXPECT_EQ(newer->latestVersion(), "2.0.4");
    EXPECT_EQ(newer->state().updater.linux.varaqonebook, "2.0.4");

    // Announces exactly the running version, so the check succeeds and still offers nothing.
    announceVersion(kRunningVersion);
    auto equal = checkWith(simulatorConfig());
    EXPECT_EQ(equal->status(), SubmissionStatus::success);
    EXPECT_FALSE(equal->hasUpdate());

    // Two checks were run, so two requests show that a check asks for the file once and does not
    // reuse an earlier answer.
    const auto asked = simulator.requests("/site/version.json");
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(UpdaterBlocTest, AFailedCheckEndsQuietlyWithoutTheButton) {
    // A version far above the running one, so that a check that wrongly went through would offer
    // an update and fail the test.
    announceVersion("9.9.9");
    simulator.armFault("/site/version.json", "http500");
    auto errorAnswer = checkWith(simulatorConfig());
    // The whole state is compared: after a failure it carries no version data and no offer.
    EXPECT_EQ(errorAnswer->state(), (UpdaterState{SubmissionStatus::failure, {}, false}));

    simulator.armFault("/site/version.json", "cut:10", SimulatorProcess::kOneTransfer);
    EXPECT_EQ(checkWith(simulatorConfig())->status(), SubmissionStatus::failure);

    // Only the site's address changes, to one where nothing listens, so this failure comes before
    // any answer.
    AppConfig unreachable = simulatorConfig();
    unreachable.siteBaseUrl = closedAddress();
    EXPECT_FALSE(checkWith(unreachable)->hasUpdate());
}

TEST_F(UpdaterBlocTest, TheButtonOpensTheDownloadPageInTheBrowser) {
    auto bloc = checkWith(simulatorConfig());
    EXPECT_TRUE(bloc->openDownloadPage());
    // Has to stop the test on a mismatch, because first() needs a list that is not empty.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first().toString(), simulator.siteBaseUrl() + "/download");

    // Fetches the recorded address itself, to show that the button leads to a page the site really
    // serves.
    int status = 0;
    simulator.getBlocking(browser.opened.first().toString(), &status);
    EXPECT_EQ(status, 200);
}

}  // namespace updater_test
