#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>
#include <functional>

#include "AsyncTest.h"
#include "SimulatorProcess.h"
#include "TempFolder.h"
#include "core/storage/AppPref.h"
#include "core/storage/HiveService.h"
#include "platform/qt/KeyFileCredentialStore.h"

namespace {

const QString kEbook = QStringLiteral(EBOOK_BUILD_DIR "/ebook");
// What the program logs when it refuses to leave this machine (EBOOK_LOOPBACK_ONLY).
const QByteArray kRefusedHost = "only loopback addresses are allowed";

// One isolated run of the real program: its own data, settings and runtime folders, its own
// single-instance key, the offscreen platform, and every remote party at the local simulator.
// The program refuses any other host; a run that tried one fails the test.
class ProgramRun {
public:
    ProgramRun() {
        env_.insert("QT_QPA_PLATFORM", "offscreen");
        env_.insert("LOCALAPPDATA", root.filePath("local"));
        env_.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env_.insert("XDG_DATA_HOME", root.filePath("share"));
        env_.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
        env_.insert("EBOOK_INSTANCE_KEY_SUFFIX", QUuid::createUuid().toString(QUuid::Id128));
        env_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        env_.insert("EBOOK_SIMULATOR", simulator().baseUrl());
        env_.insert("EBOOK_LOOPBACK_ONLY", "1");
        for (const char* party : {"EBOOK_API_BASE_URL", "EBOOK_SITE_BASE_URL",
                                  "EBOOK_CHAT_BASE_URL", "EBOOK_VERSION_LINK", "EBOOK_BOT_TOKEN"})
            env_.remove(party);
        QDir().mkpath(root.filePath("runtime"));
        QFile::setPermissions(root.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static SimulatorProcess& simulator() { return SimulatorProcess::shared(); }

    // Starts the program; with a screenshot path it quits by itself after the first frames.
    std::unique_ptr<QProcess> start(const QString& program = kEbook, bool screenshot = true,
                                    const QList<QPair<QString, QString>>& extra = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = env_;
        for (const auto& [name, value] : extra)
            env.insert(name, value);
        if (screenshot)
            env.insert("EBOOK_SCREENSHOT", root.filePath("shot.png"));
        process->setProcessEnvironment(env);
        process->start(program, {});
        return process;
    }

    // Runs to the end and gives the exit code (-1 on a crash or time-out).
    int runToEnd(const QString& program = kEbook,
                 const QList<QPair<QString, QString>>& extra = {}) {
        auto process = start(program, true, extra);
        if (!process->waitForFinished(60000)) {
            process->kill();
            return -1;
        }
        lastStderr = process->readAllStandardError();
        expectHermetic(lastStderr);
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }

    // Runs until the program has logged `text` (or a minute has passed), then kills it; gives
    // whether the text came. lastStderr holds what the program logged.
    bool runUntilLogged(const QByteArray& text, const QList<QPair<QString, QString>>& extra = {}) {
        auto process = start(kEbook, false, extra);
        lastStderr.clear();
        const bool logged = waitUntil(
            [&] {
                lastStderr += process->readAllStandardError();
                return lastStderr.contains(text) || process->state() == QProcess::NotRunning;
            },
            60000);
        process->kill();
        process->waitForFinished();
        lastStderr += process->readAllStandardError();
        expectHermetic(lastStderr);
        return logged && lastStderr.contains(text);
    }

    void expectHermetic(const QByteArray& log) const {
        if (!refusalsExpected) {
            EXPECT_FALSE(log.contains(kRefusedHost)) << "the program tried to leave this machine:\n"
                                                     << log.constData();
        }
    }

    QString data(const QString& relative) const {
        return root.filePath(QStringLiteral("local/Varaqon_eBook/data/") + relative);
    }

    TempFolder root;
    QByteArray lastStderr;
    bool refusalsExpected = false;

private:
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
};

// Runs `PRAGMA integrity_check` on a database file; "ok" when it is sound.
std::string integrityOf(const QString& path) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            answer = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

int recordCount(const QString& boxPath) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(boxPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM records", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

}  // namespace

TEST(HostProgram, MissingApplicationLibraryEndsWithExitCodeOneAndAMessage) {
    ProgramRun run;
    const QString lonely = run.root.filePath("bin/ebook");
    QDir().mkpath(run.root.filePath("bin"));
    ASSERT_TRUE(QFile::copy(kEbook, lonely));
    EXPECT_EQ(run.runToEnd(lonely), 1);
    EXPECT_TRUE(run.lastStderr.contains("application library is missing"))
        << run.lastStderr.constData();
}

TEST(HostProgram, SecondInstanceEndsWithExitCodeOneWhileTheFirstRuns) {
    ProgramRun run;
    auto first = run.start(kEbook, /*screenshot=*/false);
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(run.data("db")); }, 30000));

    EXPECT_EQ(run.runToEnd(), 1);
    EXPECT_TRUE(run.lastStderr.contains("another instance")) << run.lastStderr.constData();
    EXPECT_EQ(first->state(), QProcess::Running);

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(30000));
    // The guard goes with the process, also when it is killed.
    auto killed = run.start(kEbook, false);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(run.data("hive")); }, 30000));
    killed->kill();
    killed->waitForFinished();
    EXPECT_EQ(run.runToEnd(), 0);
}

TEST(HostProgram, StartLaysOutFoldersAndMovesLegacyData) {
    ProgramRun run;
    run.root.write("local/Varaqon eBook/data/db/12.db", "book");
    run.root.write("local/Varaqon eBook/data/audio/7/a.mp3", "track");

    ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();

    for (const char* sub : {"db", "audio", "files", "hive"}) {
        EXPECT_TRUE(QFileInfo(run.data(QString::fromLatin1(sub))).isDir()) << sub;
    }
    EXPECT_EQ(run.root.read("local/Varaqon_eBook/data/db/12.db"), "book");
    EXPECT_EQ(run.root.read("local/Varaqon_eBook/data/audio/7/a.mp3"), "track");
    EXPECT_TRUE(QFileInfo::exists(run.root.filePath("shot.png")));
}

TEST(HostProgram, ScreenshotPageThemeAndLanguageShowButAreNotStored) {
    ProgramRun run;
    const QColor darkTitleBar(0x1A, 0x1C, 0x1E);
    ASSERT_EQ(run.runToEnd(kEbook, {{"EBOOK_START_THEME", "dark"},
                                    {"EBOOK_START_LOCALE", "ru_RU"},
                                    {"EBOOK_START_PAGE", "1"}}),
              0)
        << run.lastStderr.constData();
    EXPECT_EQ(QImage(run.root.filePath("shot.png")).pixelColor(4, 4), darkTitleBar);

    // The next start shows the user's own (default) choices.
    ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();
    const QImage shot(run.root.filePath("shot.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_NE(shot.pixelColor(4, 4), darkTitleBar);
    QSettings saved(run.root.filePath("config/Varaqon/Varaqon eBook.conf"), QSettings::IniFormat);
    for (const QString& key : saved.allKeys())
        EXPECT_NE(saved.value(key).toString(), "ru_RU") << key.toStdString();
}

TEST(HostProgram, TheScreenshotSignInIsOnlySentToALocalSimulator) {
    const QList<QPair<QString, QString>> scene{{"EBOOK_SCREENSHOT_SCENE", "signed-in"},
                                               {"EBOOK_SCREENSHOT_USER", "demo@varaqon.uz"},
                                               {"EBOOK_SCREENSHOT_PASSWORD", "demo12345"},
                                               {"EBOOK_SCREENSHOT_DELAY_MS", "1500"}};
    {
        ProgramRun run;
        ProgramRun::simulator().clearRequests();
        ASSERT_EQ(run.runToEnd(kEbook, scene), 0) << run.lastStderr.constData();
        EXPECT_EQ(ProgramRun::simulator().requests("/api/v2/auth").size(), 1u);
    }
    {
        ProgramRun run;
        run.refusalsExpected = true;  // the catalogue calls to the other server are refused
        QList<QPair<QString, QString>> elsewhere = scene;
        elsewhere.append(qMakePair(QStringLiteral("EBOOK_API_BASE_URL"),
                                   QStringLiteral("http://192.0.2.10:9/api")));
        ASSERT_EQ(run.runToEnd(kEbook, elsewhere), 0) << run.lastStderr.constData();
        EXPECT_TRUE(run.lastStderr.contains("only made against a local simulator"))
            << run.lastStderr.constData();
        EXPECT_FALSE(run.lastStderr.contains("/v2/auth")) << run.lastStderr.constData();
    }
}

TEST(HostProgram, DamagedStoresAreKeptAsideAndTheProgramStarts) {
    ProgramRun run;
    const QByteArray garbage(8192, 'z');
    run.root.write("local/Varaqon_eBook/data/hive/books.box.sqlite", garbage);
    run.root.write("local/Varaqon_eBook/data/hive/pref_box.box.sqlite", garbage);

    ASSERT_TRUE(run.runUntilLogged("catalogue stored:")) << run.lastStderr.constData();
    for (const char* box : {"books", "pref_box"}) {
        EXPECT_TRUE(run.lastStderr.contains(QByteArray("The box \"") + box + "\" cannot be read"))
            << box << run.lastStderr.constData();
        const QStringList kept =
            QDir(run.data("hive")).entryList({QString::fromLatin1(box) + ".unreadable-*"});
        ASSERT_EQ(kept.size(), 1) << box;
        QFile copy(run.data("hive/" + kept.first()));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), garbage) << box;
    }
    EXPECT_GT(recordCount(run.data("hive/books.box.sqlite")), 0);
}

TEST(HostProgram, AKillDuringTheFirstStartLeavesSoundStoresThatHoldTheCatalogueNextTime) {
    struct Point {
        const char* name;
        std::function<bool(const ProgramRun&)> reached;
    };
    const Point points[] = {
        {"stores opening",
         [](const ProgramRun& run) {
             return QFileInfo::exists(run.data("hive/books.box.sqlite"));
         }},
        {"catalogue answered",
         [](const ProgramRun&) {
             return !ProgramRun::simulator().requests("/api/v2/media").empty();
         }},
        // The opened boxes leave about 115 kB in the log; the stored catalogue several times that.
        {"catalogue in the write-ahead log",
         [](const ProgramRun& run) {
             return QFileInfo(run.data("hive/books.box.sqlite-wal")).size() > 200 * 1024;
         }},
    };
    for (const Point& point : points) {
        ProgramRun run;
        ProgramRun::simulator().clearRequests();
        auto first = run.start(kEbook, /*screenshot=*/false);
        ASSERT_TRUE(waitUntil([&] { return point.reached(run); }, 60000)) << point.name;
        first->kill();
        first->waitForFinished();

        ASSERT_TRUE(run.runUntilLogged("catalogue stored:"))
            << point.name << run.lastStderr.constData();
        // Every box is sound and none had to be set aside.
        for (const char* box : {"books", "audios", "audio_items", "authors", "pref_box"}) {
            EXPECT_EQ(integrityOf(run.data(QStringLiteral("hive/%1.box.sqlite").arg(box))), "ok")
                << point.name << " " << box;
        }
        EXPECT_TRUE(QDir(run.data("hive")).entryList({"*.unreadable-*"}).isEmpty()) << point.name;
        // The books box holds the whole catalogue the program reported.
        static const QRegularExpression stored(QStringLiteral("catalogue stored: (\\d+) titles"));
        const QRegularExpressionMatch match = stored.match(QString::fromUtf8(run.lastStderr));
        ASSERT_TRUE(match.hasMatch()) << point.name;
        EXPECT_GT(match.captured(1).toInt(), 0) << point.name;
        EXPECT_EQ(recordCount(run.data("hive/books.box.sqlite")), match.captured(1).toInt())
            << point.name;
    }
}

TEST(HostProgram, AFailedCatalogueRefreshLeavesAWarning) {
    ProgramRun run;
    ProgramRun::simulator().armFault("/api/v2/media", "http500", -1);
    const bool logged = run.runUntilLogged("GET /api/v2/media failed (status 500)");
    ProgramRun::simulator().clearFaults();
    EXPECT_TRUE(logged) << run.lastStderr.constData();
}

TEST(HostProgram, AnInstanceLockThatCannotBeOpenedIsReportedAsSuch) {
    ProgramRun run;
    // A key with a "/" names a lock file in a folder that does not exist.
    EXPECT_EQ(run.runToEnd(kEbook, {{"EBOOK_INSTANCE_KEY_SUFFIX", "no/such/folder"}}), 1);
    EXPECT_TRUE(run.lastStderr.contains("cannot open the instance lock"))
        << run.lastStderr.constData();
    EXPECT_TRUE(run.lastStderr.contains("no such file or directory")) << run.lastStderr.constData();
    EXPECT_FALSE(run.lastStderr.contains("another instance")) << run.lastStderr.constData();
}

// A profile holding half a session, as a sign-in (token, then user) or a sign-out (user, then
// token) of an earlier version left it when the program was killed between its two writes:
// the program starts signed out, no request carries the token, and the half is gone.
TEST(HostProgram, AHalfSessionLeftByAKillStartsSignedOutAndSendsNoToken) {
    const QString token = QStringLiteral("half-token-7f3a");
    struct Case {
        const char* name;
        bool token, user;
    };
    for (const Case& c : {Case{"token without its user", true, false},
                          Case{"user without its token", false, true}}) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();  // makes the box and its key
        QDirIterator found(run.root.filePath("config"), {"credentials"}, QDir::Files,
                           QDirIterator::Subdirectories);
        ASSERT_TRUE(found.hasNext()) << "the settings key is kept in a file on this machine";
        KeyFileCredentialStore keys(QFileInfo(found.next()).absolutePath());
        await(HiveService::init(run.data("hive"), keys));
        if (c.token)
            await(AppPref::putString(AppPref::kToken, token));
        if (c.user)
            await(AppPref::putObject({{"username", "demo@varaqon.uz"}, {"token", token}}));
        HiveService::close();

        ProgramRun::simulator().clearRequests();
        ASSERT_TRUE(run.runUntilLogged("catalogue stored:")) << run.lastStderr.constData();
        const nlohmann::ordered_json requests = ProgramRun::simulator().requests();
        EXPECT_FALSE(requests.empty());
        for (const auto& request : requests) {
            EXPECT_FALSE(request.at("headers").contains("authorization"))
                << request.at("path").get<std::string>();
        }
        EXPECT_FALSE(QString::fromStdString(requests.dump()).contains(token));
        EXPECT_TRUE(run.lastStderr.contains("starts signed out")) << run.lastStderr.constData();

        await(HiveService::init(run.data("hive"), keys));
        EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
        EXPECT_FALSE(AppPref::getObject().has_value());
        HiveService::close();
    }
}

TEST(HostProgram, EachStartCountsOnceAndNoSettingIsStoredInTheClear) {
    ProgramRun run;
    ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();
    EXPECT_TRUE(run.lastStderr.contains("start number 1")) << run.lastStderr.constData();
    ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();
    EXPECT_TRUE(run.lastStderr.contains("start number 2")) << run.lastStderr.constData();

    QDirIterator files(run.data("hive"), QDir::Files, QDirIterator::Subdirectories);
    int boxFiles = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (file.fileName().contains("pref_box"))
            ++boxFiles;
        for (const char* name : {"counter", "is_night", "token", "reading_font_size"}) {
            EXPECT_FALSE(bytes.contains(name)) << name << " in " << file.fileName().toStdString();
        }
    }
    EXPECT_GE(boxFiles, 1);
}
