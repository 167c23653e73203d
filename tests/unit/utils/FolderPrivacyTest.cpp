#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>

#include "TempFolder.h"
#include "utils/FolderPrivacy.h"

namespace folder_privacy_test {

namespace {

// The permission bits of an entry itself (a link is not followed).
mode_t modeOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 07777;
    return status.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

}  // namespace

TEST(FolderPrivacy, SharedFoldersAndFilesBecomeTheUsersAloneAndLinksAreNotFollowed) {
    TempFolder root, outside;
    const QString data = root.filePath("data");
    struct Entry {
        const char* path;  // below data; ending in "/" for a folder
        mode_t before;
        mode_t after;
    };
    const Entry entries[] = {
        {"", 0755, 0700},
        {"hive/", 0755, 0700},
        {"hive/books.box.sqlite", 0644, 0600},
        {"hive/books.box.sqlite-wal", 0664, 0600},
        {"db/", 0775, 0700},
        {"db/12.db", 0644, 0600},
        {"audio/", 0755, 0700},
        {"audio/7/", 0777, 0700},
        {"audio/7/a.mp3", 0666, 0600},
        {"files/", 0700, 0700},
        {"files/cover.png", 0600, 0600},
        {"files/read-only.png", 0444, 0400},  // the owner's own permissions stay
    };
    for (const Entry& e : entries) {
        const QString path = QStringLiteral("%1/%2").arg(data, QString::fromLatin1(e.path));
        if (path.endsWith('/'))
            QDir().mkpath(path);
        else
            root.write(QStringLiteral("data/") + e.path, "x");
    }
    // Links to what is not the program's: neither they nor their targets change.
    const QString secret = outside.write("secret.txt", "someone else's");
    QDir().mkpath(outside.filePath("shared"));
    setMode(secret, 0644);
    setMode(outside.filePath("shared"), 0755);
    ASSERT_TRUE(QFile::link(secret, data + "/db/linked.db"));
    ASSERT_TRUE(QFile::link(outside.filePath("shared"), data + "/audio/linked"));
    // Deepest first, so that every entry can still be reached.
    for (auto e = std::rbegin(entries); e != std::rend(entries); ++e)
        setMode(QStringLiteral("%1/%2").arg(data, QString::fromLatin1(e->path)), e->before);

    const FolderPrivacy::Result result = FolderPrivacy::restrict(data);

    int changed = 0;
    for (const Entry& e : entries) {
        EXPECT_EQ(modeOf(QStringLiteral("%1/%2").arg(data, QString::fromLatin1(e.path))), e.after)
            << e.path;
        changed += e.before != e.after ? 1 : 0;
    }
    EXPECT_EQ(modeOf(secret), 0644u);
    EXPECT_EQ(modeOf(outside.filePath("shared")), 0755u);
    EXPECT_EQ(result.changed, changed);
    EXPECT_EQ(result.checked, static_cast<int>(std::size(entries)) + 2);
    EXPECT_EQ(result.failed, 0);

    // A second walk finds nothing left to change and looks at the folder only.
    const FolderPrivacy::Result again = FolderPrivacy::restrict(data);
    EXPECT_EQ(again.changed, 0);
    EXPECT_EQ(again.checked, 1);
}

// No one else can reach what a private folder holds, so it is not walked: the usual start
// looks at the folder alone.
TEST(FolderPrivacy, APrivateFolderIsNotWalked) {
    TempFolder root;
    const QString data = root.filePath("data");
    const QString file = root.write("data/db/12.db");
    setMode(file, 0644);
    setMode(data + "/db", 0755);
    setMode(data, 0700);

    const FolderPrivacy::Result result = FolderPrivacy::restrict(data);

    EXPECT_EQ(result.checked, 1);
    EXPECT_EQ(result.changed, 0);
    EXPECT_EQ(modeOf(file), 0644u);
}

TEST(FolderPrivacy, AMissingFolderIsNoFailure) {
    TempFolder root;
    const FolderPrivacy::Result result = FolderPrivacy::restrict(root.filePath("missing"));
    EXPECT_EQ(result.checked, 0);
    EXPECT_EQ(result.failed, 0);
}

}  // namespace folder_privacy_test
