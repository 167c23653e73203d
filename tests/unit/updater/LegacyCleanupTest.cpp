#include <gtest/gtest.h>

#include "AsyncTest.h"
#include "TempFolder.h"
#include "VirtualClock.h"
#include "features/updater/data/LegacyCleanup.h"

namespace {

class LegacyCleanupTest : public ::testing::Test {
protected:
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
    QDir().mkpath(local.filePath("Varaqon_eBook"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(local.filePath("Varaqon_eBook"));
    cleanup.closeAppWithPath();
    QDir::setCurrent(previous);
    EXPECT_FALSE(local.exists("Varaqon eBook/VaraqonEBook.exe"));
}
