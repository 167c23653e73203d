#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QUuid>

#include "AsyncTest.h"
#include "TempFolder.h"

namespace {

const QString kEbook = QStringLiteral(EBOOK_BUILD_DIR "/ebook");

// One isolated run of the real program: its own data, settings and runtime folders, its own
// single-instance key, the offscreen platform.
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
        QDir().mkpath(root.filePath("runtime"));
        QFile::setPermissions(root.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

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
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }

    QString data(const QString& relative) const {
        return root.filePath(QStringLiteral("local/Varaqon_eBook/data/") + relative);
    }

    TempFolder root;
    QByteArray lastStderr;

private:
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
};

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

TEST(HostProgram, ChosenThemeAndLanguageSurviveARestart) {
    ProgramRun run;
    // Runs with the start page, theme and language of scripts/screenshot; they are chosen the
    // way the user chooses them, so they are stored.
    ASSERT_EQ(run.runToEnd(kEbook, {{"EBOOK_START_THEME", "dark"},
                                    {"EBOOK_START_LOCALE", "ru_RU"},
                                    {"EBOOK_START_PAGE", "1"}}),
              0)
        << run.lastStderr.constData();
    ASSERT_EQ(run.runToEnd(), 0) << run.lastStderr.constData();

    const QImage shot(run.root.filePath("shot.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(0x1A, 0x1C, 0x1E));  // the dark title bar
    QSettings saved(run.root.filePath("config/Varaqon/Varaqon eBook.conf"), QSettings::IniFormat);
    bool russian = false;
    for (const QString& key : saved.allKeys())
        russian |= saved.value(key).toString() == "ru_RU";
    EXPECT_TRUE(russian) << saved.fileName().toStdString();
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
