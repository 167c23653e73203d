/*
 * Checks what the cleanup of an earlier installation deletes and, above all, what it must leave
 * alone. The fixture points LOCALAPPDATA at a temporary folder, in which the tests build an old
 * folder with or without the program file and data. Some tests change the working directory, which
 * belongs to the whole process, and put it back before they check the result.
 */
#include <gtest/gtest.h>

#include "AsyncTest.h"
#include "TempFolder.h"
#include "VirtualClock.h"
#include "features/updater/data/LegacyCleanup.h"

namespace legacy_cleanup_test {

namespace {

class LegacyCleanupTest : public ::testing::Test {
protected:
    // The order of these members matters: the variable and the old folder's path are taken from
    // `local`, and the environment is in place before the cleanup object is built with its clock.
    TempFolder local;
    ScopedEnv env{"LOCALAPPDATA", local.path().toUtf8()};
    VirtualClock clock;
    LegacyCleanup cleanup{clock};
    QString oldFolder = local.filePath("Varaqon eBook");
};

}  // namespace

TEST_F(LegacyCleanupTest, DeletesTheOldFolderOnceItsDataHasMoved) {
    local.write("Varaqon eBook/VaraqonEBook.exe");
    QDir().mkpath(local.filePath("Varaqon eBook/data/files"));  // emptied by the data move
    await(cleanup.deleteOldFolder(LegacyCleanup::kDeleteChances));
    EXPECT_FALSE(QFileInfo::exists(oldFolder));
}

TEST_F(LegacyCleanupTest, KeepsTheOldFolderWhileItStillHoldsData) {
    // One file left under data is enough to keep the folder, whereas the empty data folders of the
    // test above did not hold up the deletion.
    local.write("Varaqon eBook/data/db/12.db", "not moved yet");
    await(cleanup.deleteOldFolder(LegacyCleanup::kDeleteChances));
    EXPECT_EQ(local.read("Varaqon eBook/data/db/12.db"), "not moved yet");
}

TEST_F(LegacyCleanupTest, LeavesTheOldFolderAloneWhenItIsTheWorkingDirectory) {
    local.write("Varaqon eBook/readme.txt");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(oldFolder);
    await(cleanup.deleteOldFolder(LegacyCleanup::kDeleteChances));
    QDir::setCurrent(previous);
    EXPECT_TRUE(local.exists("Varaqon eBook/readme.txt"));
}

TEST_F(LegacyCleanupTest, DeletesTheOldProgramFileNextToTheWorkingDirectory) {
    local.write("Varaqon eBook/VaraqonEBook.exe");
    // The folder must exist before it can become the working directory. Its name has an underscore
    // where the old one has a space, so the two are neighbours.
    QDir().mkpath(local.filePath("Varaqon_eBook"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(local.filePath("Varaqon_eBook"));
    cleanup.closeAppWithPath();
    QDir::setCurrent(previous);
    EXPECT_FALSE(local.exists("Varaqon eBook/VaraqonEBook.exe"));
}

TEST_F(LegacyCleanupTest, KeepsAFolderOfTheOldNameThatIsNotTheOldInstallation) {
    local.write("Varaqon eBook/notes.txt", "mine");
    local.write("Varaqon eBook/photos/a.jpg", "mine too");
    // Both ways of deleting are tried, and neither may take a folder that has the old name but
    // lacks the old program file.
    cleanup.closeAppAndDelete();
    await(cleanup.deleteOldFolder(LegacyCleanup::kDeleteChances));
    EXPECT_EQ(local.read("Varaqon eBook/notes.txt"), "mine");
    EXPECT_EQ(local.read("Varaqon eBook/photos/a.jpg"), "mine too");
}

// Off Windows the data folder itself is named "Varaqon eBook" and no earlier installation
// ever existed: nothing there or in the working directory is the old installation's.
TEST(LegacyCleanupPerUserTest, TouchesNothingWithoutLocalAppData) {
    TempFolder xdg;
    ScopedEnv noLocal{"LOCALAPPDATA", QByteArray()};
    ScopedEnv xdgEnv{"XDG_DATA_HOME", xdg.path().toUtf8()};
    // The tree is made to look like an old installation, with the program file and a data folder,
    // so a check by names alone would delete it.
    xdg.write("Varaqon eBook/db/12.db", "a book");
    xdg.write("Varaqon eBook/VaraqonEBook.exe", "not ours to delete");
    xdg.write("Varaqon eBook/data/app.so", "x");
    const QString previous = QDir::currentPath();
    // From here the relative path of the old folder leads to this tree as well, so a search from
    // the working directory would also find it.
    QDir::setCurrent(xdg.path());
    VirtualClock clock;
    LegacyCleanup cleanup{clock};
    cleanup.closeAppAndDelete();
    await(cleanup.deleteOldFolder(LegacyCleanup::kDeleteChances));
    QDir::setCurrent(previous);
    EXPECT_EQ(xdg.read("Varaqon eBook/db/12.db"), "a book");
    EXPECT_EQ(xdg.read("Varaqon eBook/VaraqonEBook.exe"), "not ours to delete");
}

}  // namespace legacy_cleanup_test
