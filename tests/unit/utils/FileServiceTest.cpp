/*
 * Checks where the service puts the program's data, how it takes over files from an older folder
 * and what it leaves alone. Each test prepares environment variables and temporary folders, awaits
 * init(), then compares paths and file contents on disk. The service is one instance shared by the
 * whole process, so init() has to run again under each new environment before paths are asked for.
 * The fixture points LOCALAPPDATA at a temporary folder; the two tests without it go through
 * per-user locations and through folders that cannot be used.
 */
#include <gtest/gtest.h>

#include "AsyncTest.h"
#include "TempFolder.h"
#include "utils/DataFolderError.h"
#include "utils/FileService.h"

namespace file_service_test {

namespace {

// Member order matters: env takes its value from local, so local must be declared first. Both are
// ready before a test body runs, which lets a test place legacy files before it calls init().
class FileServiceTest : public ::testing::Test {
protected:
    TempFolder local;
    ScopedEnv env{"LOCALAPPDATA", local.path().toUtf8()};
    FileService& files = FileService::instance();

    void init() { await(files.init()); }
    QString data(const QString& relative) const {
        return local.filePath(QStringLiteral("Varaqon_eBook/data/") + relative);
    }
};

}  // namespace

TEST_F(FileServiceTest, FirstStartLaysOutTheDataFolderAndMovesNothing) {
    init();
    // These folders must exist straight after init(), even with nothing to move into them.
    for (const char* sub : {"db", "audio", "files"}) {
        EXPECT_TRUE(QFileInfo(data(QString::fromLatin1(sub))).isDir()) << sub;
    }
    EXPECT_FALSE(local.exists("Varaqon eBook"));
    EXPECT_EQ(files.getBookPath(12), data("db/12.db"));
    EXPECT_EQ(files.getAudioPath(7, "a.mp3"), data("audio/7/a.mp3"));
}

TEST_F(FileServiceTest, LegacyDataIsMovedAndEmptyFoldersStay) {
    local.write("Varaqon eBook/data/db/12.db", "legacy book");
    local.write("Varaqon eBook/data/audio/7/a.mp3", "legacy track");
    QDir().mkpath(local.filePath("Varaqon eBook/data/files"));  // empty: left in place

    init();

    EXPECT_EQ(local.read("Varaqon_eBook/data/db/12.db"), "legacy book");
    EXPECT_EQ(local.read("Varaqon_eBook/data/audio/7/a.mp3"), "legacy track");
    EXPECT_FALSE(local.exists("Varaqon eBook/data/db"));
    EXPECT_FALSE(local.exists("Varaqon eBook/data/audio"));
    EXPECT_TRUE(local.exists("Varaqon eBook/data/files"));
    // With no current file in the way nothing has to be set aside, so no legacy-kept folder may
    // appear.
    EXPECT_TRUE(QDir(data("")).entryList({"legacy-kept-*"}).isEmpty());
}

// The table seeds both folders and also states the outcome. A legacy file moves into place if
// nothing current stands against it; otherwise it must turn up, under the same relative path, in a
// single legacy-kept folder.
TEST_F(FileServiceTest, LegacyMoveNeverReplacesACurrentFileAndKeepsTheLegacyOneAside) {
    struct Entry {
        const char* path;     // below the data folder
        const char* current;  // nullptr: no current file
        const char* legacy;   // nullptr: no legacy file
        bool keptAside;
    };
    // Conflicts are judged for a database together with its companions, not file by file.
    // authors.box.sqlite exists on the current side only, yet the legacy authors.box.sqlite-wal is
    // kept aside: SQLite looks for a log by the database's name, so a foreign one must not land
    // beside it. The audios log has no current database to clash with and moves normally.
    const Entry entries[] = {
        {"hive/books.box.sqlite", "good box", "damaged box", true},
        // A database's companions go with it, whichever of them exists on either side.
        {"hive/books.box.sqlite-wal", nullptr, "legacy log", true},
        {"hive/authors.box.sqlite", "good authors", nullptr, false},
        {"hive/authors.box.sqlite-wal", nullptr, "stray legacy log", true},
        {"hive/audios.box.sqlite", nullptr, "legacy audios", false},
        {"db/12.db", "current book", "legacy book", true},
        {"db/13.db", nullptr, "legacy only", false},
        {"audio/7/a.mp3", "current track", "legacy track", true},
        {"audio/7/b.mp3", nullptr, "second track", false},
    };
    for (const Entry& e : entries) {
        if (e.current)
            local.write(QStringLiteral("Varaqon_eBook/data/") + e.path, e.current);
        if (e.legacy)
            local.write(QStringLiteral("Varaqon eBook/data/") + e.path, e.legacy);
    }

    init();

    const QStringList kept = QDir(data("")).entryList({"legacy-kept-*"}, QDir::Dirs);
    // Fatal on purpose: kept.first() below needs an entry. Exactly one folder also shows that all
    // conflicts of one start share it.
    ASSERT_EQ(kept.size(), 1);
    const QString aside = QStringLiteral("Varaqon_eBook/data/") + kept.first() + "/";
    for (const Entry& e : entries) {
        const QString current = QStringLiteral("Varaqon_eBook/data/") + e.path;
        // Three outcomes: a current file keeps its content; without one, a legacy file kept aside
        // leaves the place empty, as for books.box.sqlite-wal; otherwise the legacy content has
        // moved in, as for db/13.db.
        const QByteArray expectedCurrent = e.current ? e.current : (e.keptAside ? "" : e.legacy);
        EXPECT_EQ(local.read(current), expectedCurrent) << e.path;
        EXPECT_EQ(local.exists(current), !expectedCurrent.isEmpty()) << e.path;
        EXPECT_EQ(local.read(aside + e.path), e.keptAside ? QByteArray(e.legacy) : QByteArray())
            << e.path;
    }
    // Files kept aside leave the legacy tree too, so its folders go even where there were
    // conflicts.
    EXPECT_FALSE(local.exists("Varaqon eBook/data/hive"));
    EXPECT_FALSE(local.exists("Varaqon eBook/data/db"));
    EXPECT_FALSE(local.exists("Varaqon eBook/data/audio"));
}

// A failed move of one folder must neither make init() throw nor stop the rest: db is blocked and
// stays whole in the legacy place, while audio still arrives.
TEST_F(FileServiceTest, AFolderThatCannotBeMovedKeepsItsFilesAndTheOthersGoOn) {
    local.write("Varaqon eBook/data/db/12.db", "legacy book");
    local.write("Varaqon eBook/data/audio/7/a.mp3", "legacy track");
    // A file where the books folder is expected: nothing can be moved into it.
    local.write("Varaqon_eBook/data/db", "not a folder");

    init();

    EXPECT_EQ(local.read("Varaqon eBook/data/db/12.db"), "legacy book");  // not lost
    EXPECT_EQ(local.read("Varaqon_eBook/data/audio/7/a.mp3"), "legacy track");
}

TEST_F(FileServiceTest, AudioLookUpsUseTheLastUrlSegmentOnly) {
    init();
    const QString folder = files.openAudioDir(5);
    // The lookup gives an empty string until the file is on disk, then its full path; exists()
    // answers the same question asynchronously.
    EXPECT_EQ(files.existsFilePath(folder, "https://files/x/track01.mp3"), QString());
    local.write("Varaqon_eBook/data/audio/5/track01.mp3");
    EXPECT_EQ(files.existsFilePath(folder, "https://files/x/track01.mp3"),
              data("audio/5/track01.mp3"));
    EXPECT_TRUE(await(files.exists(folder, "https://files/x/track01.mp3")));
    // Names from the server never leave the audiobook's folder.
    EXPECT_EQ(files.getAudioPath(5, "../../secret"), data("audio/5/secret"));
    // A name of ".." has no usable last segment, so "_" stands in and the path stays below
    // audio/5.
    EXPECT_EQ(files.getAudioPath(5, ".."), data("audio/5/_"));
}

TEST_F(FileServiceTest, DeletingAudioFilesEmptiesTheFolderAndCreatesNoneWhenMissing) {
    init();
    // A book without an audio folder counts as success, and asking for the deletion must not
    // create the folder.
    EXPECT_TRUE(files.deleteAudioFilesByBookId(99));
    EXPECT_FALSE(local.exists("Varaqon_eBook/data/audio/99"));

    local.write("Varaqon_eBook/data/audio/8/t1.mp3");
    EXPECT_TRUE(files.deleteAudioFilesByBookId(8));
    EXPECT_TRUE(QDir(data("audio/8")).isEmpty());
}

namespace {

// The working directory for the length of a test.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const QString& path) : previous_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~ScopedWorkingDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

}  // namespace

// Without LOCALAPPDATA (Linux) the data folder is the per-user data location; the directory
// the program was started from is never used, and what lies there is not touched. A relative
// LOCALAPPDATA counts as unset.
TEST(FileServicePerUserTest, DataFolderIsThePerUserLocationNeverTheWorkingDirectory) {
    TempFolder home, xdg, started;
    ScopedEnv homeEnv{"HOME", home.path().toUtf8()};
    const QString defaultFolder = home.filePath(".local/share/Varaqon eBook");
    struct Case {
        QByteArray localAppData;  // null: unset
        QByteArray xdgDataHome;   // null: unset
        QString expected;
    };
    const std::vector<Case> cases{
        {QByteArray(), xdg.path().toUtf8(), xdg.filePath("Varaqon eBook")},
        {QByteArray(), QByteArray(), defaultFolder},
        {QByteArray(), "relative/share", defaultFolder},  // not absolute: ignored (XDG rules)
        {"relative/local", QByteArray(), defaultFolder},
        {"Varaqon_eBook", xdg.path().toUtf8(), xdg.filePath("Varaqon eBook")},
    };
    started.write("ebook.exe", "someone's program");
    started.write("Varaqon eBook/notes.txt", "someone's notes");
    // Declared after the temporary folders, so the old working directory is back before they are
    // destroyed.
    ScopedWorkingDirectory cwd(started.path());
    FileService& files = FileService::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localAppData.constData());
        SCOPED_TRACE(c.xdgDataHome.constData());
        // Scoped to the loop body, so one case's values do not reach the next. init() runs again
        // each time and must drop the folder chosen before.
        ScopedEnv localEnv{"LOCALAPPDATA", c.localAppData};
        ScopedEnv xdgEnv{"XDG_DATA_HOME", c.xdgDataHome};
        await(files.init());
        drainEvents();
        EXPECT_EQ(files.getInitialDirectory(), c.expected);
        EXPECT_EQ(files.storeDirectory(), c.expected + "/hive");
        EXPECT_EQ(files.getBookPath(12), c.expected + "/db/12.db");
        EXPECT_TRUE(QFileInfo(c.expected + "/audio").isDir());
        // Without a usable LOCALAPPDATA there is no legacy place to take data from, so both are
        // empty.
        EXPECT_EQ(files.getLegacyInstallDirectory(), QString());
        EXPECT_EQ(files.getLegacyDataDirectory(), QString());
    }
    QStringList left = QDir(started.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The sort is case-sensitive, which puts the capital V before the small e.
    left.sort();
    EXPECT_EQ(left, QStringList({"Varaqon eBook", "ebook.exe"}));
    EXPECT_EQ(started.read("ebook.exe"), "someone's program");
    EXPECT_EQ(started.read("Varaqon eBook/notes.txt"), "someone's notes");
}

// A data folder that cannot be used stops the start with the reason and the folder; nothing
// is made in the working directory instead.
TEST(FileServiceUnusableTest, ADataFolderThatCannotBeUsedIsReportedWithItsFolder) {
    TempFolder place, started;
    const QString blocker = place.write("plain-file", "not a folder");
    struct Case {
        const char* name;
        QByteArray localAppData;  // null: unset
        QByteArray home;          // null: unset
        DataFolderError::Kind kind;
        QString folder;
    };
    // A blocked folder is reported with its full path. Where no home can be determined there is no
    // path to report, so the folder is empty; an empty or relative HOME counts as none.
    const std::vector<Case> cases{
        // Under a regular file the folder cannot be made, whoever runs the program.
        {"under a file", blocker.toUtf8(), place.path().toUtf8(),
         DataFolderError::Kind::notWritable, blocker + "/Varaqon_eBook/data"},
        {"under a file, per user", QByteArray(), blocker.toUtf8(),
         DataFolderError::Kind::notWritable, blocker + "/.local/share/Varaqon eBook"},
        {"no home", QByteArray(), QByteArray(), DataFolderError::Kind::noHomeFolder, QString()},
        {"empty home", QByteArray(), "", DataFolderError::Kind::noHomeFolder, QString()},
        {"relative home", "relative/local", "home", DataFolderError::Kind::noHomeFolder, QString()},
    };
    ScopedWorkingDirectory cwd(started.path());
    // An absolute XDG_DATA_HOME would supply a data folder without HOME, and the "no home" cases
    // would not fail as expected.
    ScopedEnv noXdg{"XDG_DATA_HOME", QByteArray()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv localEnv{"LOCALAPPDATA", c.localAppData};
        ScopedEnv homeEnv{"HOME", c.home};
        try {
            await(FileService::instance().init());
            // Reached only if init() did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "the start went on";
        } catch (const DataFolderError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.folder(), c.folder);
        }
    }
    // Hidden entries are included, so a stray ".local" made from a relative home would be noticed.
    EXPECT_TRUE(
        QDir(started.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// An earlier version's program file is removed from the installation folder only.
TEST_F(FileServiceTest, OnlyTheInstallationFoldersOldProgramFileIsDeleted) {
    TempFolder started;
    started.write("ebook.exe", "someone's program");
    local.write("Varaqon_eBook/ebook.exe", "earlier version");
    ScopedWorkingDirectory cwd(started.path());
    init();
    // Waits for the deletion instead of expecting it to be done when init() returns. The file in
    // the working directory is checked afterwards, once the cleanup has acted.
    EXPECT_TRUE(waitUntil([&] { return !local.exists("Varaqon_eBook/ebook.exe"); }));
    EXPECT_EQ(started.read("ebook.exe"), "someone's program");
}

}  // namespace file_service_test
