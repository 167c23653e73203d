/*
 * Runs the real program as a child process and judges it from outside: by exit code, standard
 * error, screenshot and the files it leaves. A ProgramRun keeps its folders and environment over
 * several starts, so a later start meets what an earlier one stored. runToEnd uses the screenshot
 * mode, in which the program quits by itself; runUntilLogged waits for a log line and then kills
 * it. The simulator is shared between the tests, so those that look at its requests clear them
 * first, and an armed fault has to be cleared again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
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
        // A new key for each ProgramRun keeps it apart from other runs and from a program the user
        // has open, while starts of the same run share it and so compete for one lock.
        env_.insert("EBOOK_INSTANCE_KEY_SUFFIX", QUuid::createUuid().toString(QUuid::Id128));
        // Not a usable bus address, so the program cannot reach the session bus of the user who
        // runs the tests.
        env_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        env_.insert("EBOOK_SIMULATOR", simulator().baseUrl());
        env_.insert("EBOOK_LOOPBACK_ONLY", "1");
        // Values inherited from the developer's shell must not steer the program away from the
        // simulator. A test that wants another server passes it as an extra, as the sign-in test
        // does.
        for (const char* party : {"EBOOK_API_BASE_URL", "EBOOK_SITE_BASE_URL",
                                  "EBOOK_CHAT_BASE_URL", "EBOOK_VERSION_LINK", "EBOOK_BOT_TOKEN"})
            env_.remove(party);
        QDir().mkpath(root.filePath("runtime"));
        // Only the owner may use the runtime folder, as the XDG rules ask; the instance lock is
        // made in it.
        QFile::setPermissions(root.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static SimulatorProcess& simulator() { return SimulatorProcess::shared(); }

    // Starts the program; with a screenshot path it quits by itself after the first frames.
    std::unique_ptr<QProcess> start(const QString& program = kEbook, bool screenshot = true,
                                    const QList<QPair<QString, QString>>& extra = {}) {
        auto process = std::make_unique<QProcess>();
        // The extras go into a copy and count for this start alone, whereas unset and
        // setSystemLanguage change env_ for all later starts.
        QProcessEnvironment env = env_;
        for (const auto& [name, value] : extra)
            env.insert(name, value);
        // Every screenshot start of a run writes the same shot.png, so a test has to look at the
        // picture before the next start.
        if (screenshot)
            env.insert("EBOOK_SCREENSHOT", root.filePath("shot.png"));
        process->setProcessEnvironment(env);
        process->start(program, {});
        // A QProcess kills its program when destroyed, so a test that leaves early through an
        // ASSERT does not leave one running.
        return process;
    }

    // Runs to the end and gives the exit code (-1 on a crash or time-out).
    int runToEnd(const QString& program = kEbook,
                 const QList<QPair<QString, QString>>& extra = {}) {
        auto process = start(program, true, extra);
        // On a time-out lastStderr is not updated; it is filled only for a program that ended in
        // time.
        if (!process->waitForFinished(60000)) {
            process->kill();
            return -1;
        }
        lastStderr = process->readAllStandardError();
        expectHermetic(lastStderr);
        // After a crash the exit code means nothing, so -1 is given, which no test expects.
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }

    // Runs until the program has logged `text` (or a minute has passed), then kills it; gives
    // whether the text came. lastStderr holds what the program logged.
    bool runUntilLogged(const QByteArray& text, const QList<QPair<QString, QString>>& extra = {}) {
        auto process = start(kEbook, false, extra);
        lastStderr.clear();
        const bool logged = waitUntil(
            [&] {
                // The output is collected, because the text may arrive split over two reads. A
                // program that has ended also stops the wait, so an early exit does not cost the
                // full minute.
                lastStderr += process->readAllStandardError();
                return lastStderr.contains(text) || process->state() == QProcess::NotRunning;
            },
            60000);
        process->kill();
        process->waitForFinished();
        // Reads what came between the last poll and the kill.
        lastStderr += process->readAllStandardError();
        expectHermetic(lastStderr);
        // The text is looked for again, since the wait also succeeds when the program ended
        // without logging it.
        return logged && lastStderr.contains(text);
    }

    // Takes a variable of the inherited environment away for the following starts.
    void unset(const QString& name) { env_.remove(name); }

    // The system language the following starts see: LANG alone.
    void setSystemLanguage(const QString& lang) {
        // These variables come before LANG when a language is chosen, so an inherited one would
        // hide the value set here.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env_.remove(name);
        env_.insert("LANG", lang);
    }

    // The instance lock file the following starts use.
    QString lockPath() const {
        // Has to match the name the program builds. Key "abc" and user id 1000 give
        // runtime/uz.varaqon.ebook.abc-1000.lock.
        return root.filePath(QStringLiteral("runtime/uz.varaqon.ebook.%1-%2.lock")
                                 .arg(env_.value("EBOOK_INSTANCE_KEY_SUFFIX"))
                                 .arg(static_cast<qulonglong>(getuid())));
    }

    void saveInterfaceLanguage(const QString& locale) const {
        // The settings object writes its file at the latest when it is destroyed at the end of
        // this method, so the language is on disk before the next start.
        QSettings saved(root.filePath("config/Varaqon/Varaqon eBook.conf"), QSettings::IniFormat);
        saved.setValue("interface/locale", locale);
    }

    void expectHermetic(const QByteArray& log) const {
        // Checked after each run that ended or was killed. A test that points the program at
        // another server on purpose sets refusalsExpected first.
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
    // Without the create flag a missing file gives "cannot open" and not a new, empty and sound
    // database. Write access lets SQLite recover a write-ahead log that a kill left behind.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // Only the first row is read: "ok", or the first problem found. The text is copied into
        // answer before the statement is finalized, which frees it.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            answer = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    // SQLite wants the handle closed even when opening failed; null is accepted.
    sqlite3_close(db);
    return answer;
}

// The text of a translation key as the program's translation file for `locale` ("uz-RU") has
// it, with its "{}" filled by `argument`.
QString translated(const char* locale, const QString& key, const QString& argument = {}) {
    QFile file(QStringLiteral(EBOOK_SOURCE_DIR "/app/assets/translations/%1.json")
                   .arg(QString::fromLatin1(locale)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject node = QJsonDocument::fromJson(file.readAll()).object();
    const QStringList parts = key.split('.');
    // Walks down all parts but the last: "start_failure.data_folder" enters the object
    // start_failure, and the text is then read from its data_folder.
    for (int i = 0; i < parts.size() - 1; ++i)
        node = node.value(parts[i]).toObject();
    return node.value(parts.last()).toString().replace(QStringLiteral("{}"), argument);
}

// What the failure window showed, as the program logged it from the window's text item.
QByteArray shownFailure(const QString& text) {
    return "start-up failure shown: " + text.toUtf8();
}

// The screenshot of a failure window: a themed window, not the home screen.
void expectFailureWindowPicture(const QString& path) {
    const QImage shot(path);
    // An ASSERT in a helper leaves only the helper; the calling test goes on with the failure
    // recorded.
    ASSERT_FALSE(shot.isNull()) << path.toStdString();
    EXPECT_EQ(shot.width(), 520);
    // The width is fixed, but the height depends on how many lines the text takes in each
    // language, hence a range.
    EXPECT_GT(shot.height(), 120);
    EXPECT_LT(shot.height(), 400);
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(0xF4, 0xF4, 0xF4));  // the light theme's background
}

mode_t modeOf(const QString& path) {
    struct stat status {};
    // lstat looks at a link itself and not at its target. On failure the result has all bits set,
    // which equals neither 0700 nor 0600, so a missing entry is reported and does not pass as
    // private.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 07777;
    return status.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// Every folder (the root included) and file below `root` that is not private to the user:
// folders other than 0700, files other than 0600, one a line with its mode. Links are not
// followed.
std::string sharedEntries(const QString& root) {
    QStringList shared;
    // The iterator gives only what is below the root, so the root is checked by itself.
    if (modeOf(root) != 0700)
        shared << QStringLiteral("%1 %2").arg(root).arg(modeOf(root), 0, 8);
    // Without the Hidden filter dot files would be left out and a shared one would go unnoticed.
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry(path);
        // The mode of a link itself says nothing about access to its target, so it would only give
        // false reports.
        if (entry.isSymLink())
            continue;
        const mode_t expected = entry.isDir() ? 0700 : 0600;
        // Written in octal, so a file with mode 0644 is listed with "644". An empty result means
        // that everything is private.
        if (modeOf(path) != expected)
            shared << QStringLiteral("%1 %2").arg(path).arg(modeOf(path), 0, 8);
    }
    return shared.join('\n').toStdString();
}

int recordCount(const QString& boxPath) {
    sqlite3* db = nullptr;
    // Stays -1 when the file cannot be opened or has no records table, so a failure is not
    // mistaken for an empty box.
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
    // The program is copied alone into an empty folder, so that the library it needs is not beside
    // it. QFile::copy keeps the permissions, so the copy can be run.
    const QString lonely = run.root.filePath("bin/ebook");
    QDir().mkpath(run.root.filePath("bin"));
    ASSERT_TRUE(QFile::copy(kEbook, lonely));
    EXPECT_EQ(run.runToEnd(lonely), 1);
    EXPECT_TRUE(run.lastStderr.contains("application library is missing"))
        << run.lastStderr.constData();
}

TEST(HostProgram, SecondInstanceEndsWithExitCodeOneWhileTheFirstRuns) {
    ProgramRun run;
    // Without a screenshot the program does not quit by itself, so it holds the lock while the
    // second one starts.
    auto first = run.start(kEbook, /*screenshot=*/false);
    ASSERT_TRUE(first->waitForStarted());
    // The data folder shows that the first program is past the guard, as a refused start creates
    // none of it. Starting the second one earlier would leave open which of them wins.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(run.data("db")); }, 30000));

    EXPECT_EQ(run.runToEnd(), 1);
    EXPECT_TRUE(run.lastStderr.contains("another instance")) << run.lastStderr.constData();
    // The refused start must not disturb the one that holds the lock.
    EXPECT_EQ(first->state(), QProcess::Running);

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(30000));
    // The guard goes with the process, also when it is killed.
    auto killed = run.start(kEbook, false);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(run.data("hive")); }, 30000));
    killed->kill();
    killed->waitForFinished();
    // The lock file stays behind after a program ends; what must be gone is the lock on it, or
    // this start would give 1.
    EXPECT_EQ(run.runToEnd(), 0);
}

TEST(HostProgram, StartLaysOutFoldersAndMovesLegacyData) {
    ProgramRun run;
    // The older folder name has a space where the present one has an underscore; the start has to
    // move these files over.
    run.root.write("local/Varaqon eBook/data/db/12.db", "book");
    run.root.write("local/Varaqon eBook/data/audio/7/a.mp3", "track");

    ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();

    // db and audio come with the moved data, while hive and files did not exist before and have to
    // be made.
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
    // These variables choose theme, language and page for one start; the second start below goes
    // without them.
    ASSERT_EQ(run.runToEnd(kEbook, {{"EBOOK_START_THEME", "dark"},
                                    {"EBOOK_START_LOCALE", "ru_RU"},
                                    {"EBOOK_START_PAGE", "1"}}),
              0)
        << run.lastStderr.constData();
    // A point near the top left corner lies in the title bar, so one pixel tells the theme.
    EXPECT_EQ(QImage(run.root.filePath("shot.png")).pixelColor(4, 4), darkTitleBar);

    // The next start shows the user's own (default) choices.
    ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();
    const QImage shot(run.root.filePath("shot.png"));
    // A picture that failed to load gives an invalid colour, which would pass the "not dark" check
    // below.
    ASSERT_FALSE(shot.isNull());
    EXPECT_NE(shot.pixelColor(4, 4), darkTitleBar);
    QSettings saved(run.root.filePath("config/Varaqon/Varaqon eBook.conf"), QSettings::IniFormat);
    // All keys are searched, so the language is found under whatever name it might have been
    // stored.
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
        // The counterpart to the second block: with the simulator as server the sign-in does
        // happen, exactly once.
        EXPECT_EQ(ProgramRun::simulator().requests("/api/v2/auth").size(), 1u);
    }
    {
        ProgramRun run;
        run.refusalsExpected = true;  // the catalogue calls to the other server are refused
        QList<QPair<QString, QString>> elsewhere = scene;
        // An address from a range reserved for documentation. It is not loopback, so the program
        // has to refuse it.
        elsewhere.append(qMakePair(QStringLiteral("EBOOK_API_BASE_URL"),
                                   QStringLiteral("http://192.0.2.10:9/api")));
        ASSERT_EQ(run.runToEnd(kEbook, elsewhere), 0) << run.lastStderr.constData();
        EXPECT_TRUE(run.lastStderr.contains("only made against a local simulator"))
            << run.lastStderr.constData();
        // The simulator cannot see a request meant for another server, so the program's own log is
        // searched for the sign-in call.
        EXPECT_FALSE(run.lastStderr.contains("/v2/auth")) << run.lastStderr.constData();
    }
}

TEST(HostProgram, DamagedStoresAreKeptAsideAndTheProgramStarts) {
    ProgramRun run;
    // Two pages' worth of one letter has no SQLite header, so neither box can be opened as a
    // database.
    const QByteArray garbage(8192, 'z');
    run.root.write("local/Varaqon_eBook/data/hive/books.box.sqlite", garbage);
    run.root.write("local/Varaqon_eBook/data/hive/pref_box.box.sqlite", garbage);

    ASSERT_TRUE(run.runUntilLogged("catalogue stored:")) << run.lastStderr.constData();
    for (const char* box : {"books", "pref_box"}) {
        EXPECT_TRUE(run.lastStderr.contains(QByteArray("The box \"") + box + "\" cannot be read"))
            << box << run.lastStderr.constData();
        // The end of the name differs from run to run, hence the pattern. Exactly one match means
        // the box was set aside once.
        const QStringList kept =
            QDir(run.data("hive")).entryList({QString::fromLatin1(box) + ".unreadable-*"});
        ASSERT_EQ(kept.size(), 1) << box;
        QFile copy(run.data("hive/" + kept.first()));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        // The copy must equal the damaged file byte for byte, so nothing the user had is lost.
        EXPECT_EQ(copy.readAll(), garbage) << box;
    }
    // A new box has taken the damaged one's place and the catalogue went into it.
    EXPECT_GT(recordCount(run.data("hive/books.box.sqlite")), 0);
}

TEST(HostProgram, AKillDuringTheFirstStartLeavesSoundStoresThatHoldTheCatalogueNextTime) {
    struct Point {
        const char* name;
        std::function<bool(const ProgramRun&)> reached;
    };
    // Each point is a condition polled while the program runs, from the first box file on disk to
    // the catalogue partly or fully written.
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
             // The size of a missing file is 0, so polling can begin before the log exists. The
             // limit of 204800 bytes lies above the roughly 115 kB of merely opened boxes.
             return QFileInfo(run.data("hive/books.box.sqlite-wal")).size() > 200 * 1024;
         }},
    };
    for (const Point& point : points) {
        ProgramRun run;
        // Requests left from the previous point would fulfil "catalogue answered" at once, before
        // this program had asked for anything.
        ProgramRun::simulator().clearRequests();
        auto first = run.start(kEbook, /*screenshot=*/false);
        ASSERT_TRUE(waitUntil([&] { return point.reached(run); }, 60000)) << point.name;
        // kill gives the program no chance to close its boxes, which is the case under test.
        first->kill();
        first->waitForFinished();

        // The second start uses the same folders, so it opens what the kill left. It is killed as
        // well after the log line, so the checks below read stores that were not closed in order.
        ASSERT_TRUE(run.runUntilLogged("catalogue stored:"))
            << point.name << run.lastStderr.constData();
        // Every box is sound and none had to be set aside.
        for (const char* box : {"books", "audios", "audio_items", "authors", "pref_box"}) {
            // A box that was never created fails here too, with "cannot open".
            EXPECT_EQ(integrityOf(run.data(QStringLiteral("hive/%1.box.sqlite").arg(box))), "ok")
                << point.name << " " << box;
        }
        EXPECT_TRUE(QDir(run.data("hive")).entryList({"*.unreadable-*"}).isEmpty()) << point.name;
        // The books box holds the whole catalogue the program reported.
        static const QRegularExpression stored(QStringLiteral("catalogue stored: (\\d+) titles"));
        // Takes the number from the log: "catalogue stored: 42 titles" gives 42, and the books box
        // must then hold 42 records.
        const QRegularExpressionMatch match = stored.match(QString::fromUtf8(run.lastStderr));
        ASSERT_TRUE(match.hasMatch()) << point.name;
        // Without this, a start that stored nothing would pass the next check with 0 equal to 0.
        EXPECT_GT(match.captured(1).toInt(), 0) << point.name;
        EXPECT_EQ(recordCount(run.data("hive/books.box.sqlite")), match.captured(1).toInt())
            << point.name;
    }
}

TEST(HostProgram, AFailedCatalogueRefreshLeavesAWarning) {
    ProgramRun run;
    ProgramRun::simulator().armFault("/api/v2/media", "http500", -1);
    const bool logged = run.runUntilLogged("GET /api/v2/media failed (status 500)");
    // Cleared before the result is judged, because the simulator is shared and the fault would
    // otherwise reach the tests that follow.
    ProgramRun::simulator().clearFaults();
    EXPECT_TRUE(logged) << run.lastStderr.constData();
}

TEST(HostProgram, AnInstanceLockThatCannotBeOpenedIsReportedAsSuch) {
    ProgramRun run;
    // A key with a "/" names a lock file in a folder that does not exist.
    EXPECT_EQ(run.runToEnd(kEbook, {{"EBOOK_INSTANCE_KEY_SUFFIX", "no/such/folder"}}), 1);
    EXPECT_TRUE(run.lastStderr.contains("cannot open the instance lock"))
        << run.lastStderr.constData();
    // The system's reason has to be in the message, not just the fact that it failed.
    EXPECT_TRUE(run.lastStderr.contains("no such file or directory")) << run.lastStderr.constData();
    // Both cases end with 1, so only the message tells an unusable lock from a busy one.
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
        // The folder of the key file is not fixed here, so it is searched for below config. The
        // store below needs that folder to read the same key as the program.
        QDirIterator found(run.root.filePath("config"), {"credentials"}, QDir::Files,
                           QDirIterator::Subdirectories);
        ASSERT_TRUE(found.hasNext()) << "the settings key is kept in a file on this machine";
        KeyFileCredentialStore keys(QFileInfo(found.next()).absolutePath());
        // The test opens the program's own box with the program's own key, to write the half
        // session as the program would have.
        await(HiveService::init(run.data("hive"), keys));
        // Exactly one of the two branches runs in each case, which leaves the session without its
        // other half.
        if (c.token)
            await(AppPref::putString(AppPref::kToken, token));
        // The user record carries the token too, so this case can also show whether it is sent.
        if (c.user)
            await(AppPref::putObject({{"username", "demo@varaqon.uz"}, {"token", token}}));
        // Closed before the program starts, as both work on the same box files.
        HiveService::close();

        // Drops the requests of the first start, so that only the start with the half session is
        // judged.
        ProgramRun::simulator().clearRequests();
        ASSERT_TRUE(run.runUntilLogged("catalogue stored:")) << run.lastStderr.constData();
        const nlohmann::ordered_json requests = ProgramRun::simulator().requests();
        // With no requests at all the loop below would pass without having checked anything.
        EXPECT_FALSE(requests.empty());
        for (const auto& request : requests) {
            EXPECT_FALSE(request.at("headers").contains("authorization"))
                << request.at("path").get<std::string>();
        }
        // Searches the whole record of the requests, so the token is also found in a path, a body
        // or another header.
        EXPECT_FALSE(QString::fromStdString(requests.dump()).contains(token));
        EXPECT_TRUE(run.lastStderr.contains("starts signed out")) << run.lastStderr.constData();

        // Opened again after the program has been killed, to see what it left: both halves must be
        // absent, whichever one was written above.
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
    // The second number shows that the count was stored by the first start, and that a start adds
    // one and not more.
    EXPECT_TRUE(run.lastStderr.contains("start number 2")) << run.lastStderr.constData();

    // Reads the raw bytes of every file in the folder, not only the boxes, as a log beside a box
    // could hold the same settings.
    QDirIterator files(run.data("hive"), QDir::Files, QDirIterator::Subdirectories);
    int boxFiles = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (file.fileName().contains("pref_box"))
            ++boxFiles;
        // Names are searched for rather than values: a name such as "reading_font_size" is easy to
        // recognise, and finding one means that the record was written unencrypted.
        for (const char* name : {"counter", "is_night", "token", "reading_font_size"}) {
            EXPECT_FALSE(bytes.contains(name)) << name << " in " << file.fileName().toStdString();
        }
    }
    // Makes sure that the settings box was among the files read; otherwise an empty folder would
    // pass.
    EXPECT_GE(boxFiles, 1);
}

TEST(HostProgram, AFolderThatCannotBeMadeIsShownInTheSavedLanguageAndEndsWithOne) {
    // saved is the language as the settings hold it, such as uz_RU, and locale the name of the
    // translation file for it, uz-RU.
    struct Case {
        const char* blocked;  // a regular file where the program needs a folder
        const char* saved;
        const char* locale;
        const char* key;
        const char* folder;  // named in the window
        const char* detail;
    };
    // A folder below a regular file cannot be made, not even by root, for whom permissions stop
    // nothing.
    const Case cases[] = {
        {"local", "uz_RU", "uz-RU", "start_failure.data_folder", "local/Varaqon_eBook/data",
         "cannot create the data folder"},
        {"local/Varaqon_eBook/data/hive", "ru_RU", "ru-RU", "start_failure.store_folder",
         "local/Varaqon_eBook/data/hive", "cannot create the store folder"},
    };
    // The first case blocks the folder above the data, so the data folder fails; the second leaves
    // that one possible and blocks only hive inside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ProgramRun run;
        run.root.write(c.blocked, "a file where the program needs a folder");
        run.saveInterfaceLanguage(c.saved);
        run.setSystemLanguage("uz_UZ.UTF-8");  // the saved language comes first

        EXPECT_EQ(run.runToEnd(), 1);
        // The window must name the full path. It takes the place of "{}" in the translated text.
        const QString folder = run.root.filePath(c.folder);
        EXPECT_TRUE(run.lastStderr.contains(shownFailure(translated(c.locale, c.key, folder))))
            << run.lastStderr.constData();
        // The English detail is logged in addition to the translated text of the window.
        EXPECT_TRUE(run.lastStderr.contains(c.detail)) << run.lastStderr.constData();
        expectFailureWindowPicture(run.root.filePath("shot.png"));
    }
}

TEST(HostProgram, ABusyOrUnusableInstanceLockIsShownInTheSystemsLanguageAndEndsWithOne) {
    struct Case {
        const char* name;
        const char* lang;
        const char* locale;
        // Makes the lock busy or unusable; gives a descriptor to close afterwards, or -1.
        std::function<int(const QString& lock)> block;
        const char* key;
        const char* detail;
    };
    // ru_RU leads to ru-RU, the @cyrillic variant of uz_UZ to uz-RU, and German, for which no
    // translation is expected, to uz-UZ.
    const Case cases[] = {
        {"busy", "ru_RU.UTF-8", "ru-RU",
         [](const QString& lock) {
             // The test itself plays the first instance by holding the lock. LOCK_NB makes a lock
             // that is already taken fail at once and not hang the test.
             const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0600);
             EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
             return fd;
         },
         "start_failure.already_running", "another instance is already running"},
        {"a folder", "uz_UZ.UTF-8@cyrillic", "uz-RU",
         [](const QString& lock) {
             // A folder in the place of the lock file cannot be opened for writing, so the lock
             // fails for a reason other than being busy.
             QDir().mkpath(lock);
             return -1;
         },
         "start_failure.lock_unusable", "cannot open the instance lock"},
        {"no saved or known language", "de_DE.UTF-8", "uz-UZ",
         [](const QString& lock) {
             QDir().mkpath(lock);
             return -1;
         },
         "start_failure.lock_unusable", "cannot open the instance lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        run.setSystemLanguage(QString::fromLatin1(c.lang));
        // Has to come before the start, as the program tries the lock once it runs.
        const int held = c.block(run.lockPath());

        EXPECT_EQ(run.runToEnd(), 1);
        EXPECT_TRUE(run.lastStderr.contains(shownFailure(translated(c.locale, c.key))))
            << run.lastStderr.constData();
        EXPECT_TRUE(run.lastStderr.contains(c.detail)) << run.lastStderr.constData();
        // Nothing of the program's data was touched.
        EXPECT_FALSE(run.root.exists("local"));
        expectFailureWindowPicture(run.root.filePath("shot.png"));
        // Closing the descriptor also releases the lock; the folder cases hold none.
        if (held >= 0)
            ::close(held);
    }
}

TEST(HostProgram, WithoutAHomeFolderTheWindowSaysSoAndNothingIsWrittenElsewhere) {
    ProgramRun run;
    // Takes away each variable the data folder could be derived from. The settings and runtime
    // folders stay set, so nothing else fails first.
    for (const char* name : {"HOME", "LOCALAPPDATA", "XDG_DATA_HOME"})
        run.unset(QString::fromLatin1(name));
    run.setSystemLanguage("C.UTF-8");
    // Where the data went before: below the file system's root (made there when run as root).
    const QString underRoot = QStringLiteral("/.local/share/Varaqon eBook");
    // The folder may already exist on this machine, so the test compares before and after and does
    // not demand that it be absent.
    const bool wasThere = QFileInfo::exists(underRoot);

    EXPECT_EQ(run.runToEnd(), 1);
    EXPECT_EQ(QFileInfo::exists(underRoot), wasThere);
    // C.UTF-8 names no language, so the text is expected from uz-UZ, as with an unknown language.
    EXPECT_TRUE(run.lastStderr.contains(shownFailure(translated("uz-UZ", "start_failure.no_home"))))
        << run.lastStderr.constData();
    expectFailureWindowPicture(run.root.filePath("shot.png"));
}

TEST(HostProgram, WhatTheProgramWritesIsPrivateToTheUser) {
    ProgramRun run;
    // Signed in, a bought book downloaded and an audiobook's tracks downloading: the stores,
    // the book, the tracks, the pictures and the settings are all written.
    const QList<QPair<QString, QString>> account{{"EBOOK_SCREENSHOT_USER", "demo@varaqon.uz"},
                                                 {"EBOOK_SCREENSHOT_PASSWORD", "demo12345"}};
    // Two starts in the same folders, each staying open for some seconds so that its downloads can
    // write files.
    for (const auto& [scene, delay] :
         {std::pair{"book-downloaded", "4000"}, std::pair{"audio-details", "6000"}}) {
        QList<QPair<QString, QString>> extra = account;
        extra.append({QStringLiteral("EBOOK_SCREENSHOT_SCENE"), QString::fromLatin1(scene)});
        extra.append({QStringLiteral("EBOOK_SCREENSHOT_DELAY_MS"), QString::fromLatin1(delay)});
        ASSERT_EQ(run.runToEnd(kEbook, extra), 0) << scene << run.lastStderr.constData();
    }
    const QString data = run.data("");
    for (const char* written : {"hive/books.box.sqlite", "hive/pref_box.box.sqlite"})
        EXPECT_TRUE(QFileInfo::exists(run.data(QString::fromLatin1(written)))) << written;
    for (const char* folder : {"db", "audio", "files"}) {
        // Each folder must hold a file, or the check of the modes would say nothing about
        // downloads.
        QDirIterator files(run.data(QString::fromLatin1(folder)), QDir::Files,
                           QDirIterator::Subdirectories);
        EXPECT_TRUE(files.hasNext()) << folder << " holds no file";
    }
    // A tree that was not made is reported as well, since modeOf then gives 07777.
    for (const char* tree : {"local", "share", "config"})
        EXPECT_EQ(sharedEntries(run.root.filePath(tree)), "") << tree;
    // The lock lies in the runtime folder, outside the three trees, so it is checked by itself.
    EXPECT_EQ(modeOf(run.lockPath()), 0600u);
}

TEST(HostProgram, AnEarlierVersionsSharedDataFolderIsMadePrivateAtStart) {
    ProgramRun run;
    const QStringList files{"hive/books.box.sqlite", "db/12.db", "audio/7/a.mp3",
                            "files/cover.png"};
    for (const QString& file : files)
        run.root.write("local/Varaqon_eBook/data/" + file, "x");
    run.root.write("share/Varaqon/Varaqon eBook/start-up-fonts", "");
    // A link to someone else's file is neither followed nor changed.
    const QString elsewhere = run.root.write("elsewhere.txt", "not the program's");
    setMode(elsewhere, 0644);
    ASSERT_TRUE(QFile::link(elsewhere, run.data("db/linked.db")));
    // Opens everything up to 0755 and 0644, the modes a usual umask of 022 leaves, so that the
    // start has something to correct.
    for (const QString& tree : {run.root.filePath("local"), run.root.filePath("share")}) {
        setMode(tree, 0755);
        QDirIterator entries(tree, QDir::AllEntries | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            // chmod follows links, so a link is left out here to keep the test from setting its
            // target's mode.
            if (!QFileInfo(path).isSymLink())
                setMode(path, QFileInfo(path).isDir() ? 0755 : 0644);
        }
    }

    ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();
    // Only the program's own folders are judged; those above them, such as local, were opened up
    // too but are not part of the check.
    EXPECT_EQ(sharedEntries(run.data("")), "");
    EXPECT_EQ(sharedEntries(run.root.filePath("share/Varaqon/Varaqon eBook")), "");
    // A start that followed the link would have turned 0644 into 0600.
    EXPECT_EQ(modeOf(elsewhere), 0644u);
    EXPECT_TRUE(run.lastStderr.contains("private to the user")) << run.lastStderr.constData();
}
