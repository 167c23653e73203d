#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <QUuid>

#include "StorageTestSupport.h"
#include "platform/qt/KeyFileCredentialStore.h"
#include "platform/qt/KeychainCredentialStore.h"

using namespace storage_test;

namespace {

int modeOf(const QString& path) {
    struct stat info {};
    if (stat(path.toLocal8Bit().constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

std::optional<QString> readEntry(CredentialStore& store, const QString& entry) {
    std::optional<QString> value;
    finish([&]() -> QCoro::Task<> { value = co_await store.read(entry); }());
    return value;
}

}  // namespace

TEST(KeyFileCredentialStoreTest, EntriesAreKeptOwnerOnlyAcrossInstances) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("config/varaqon");
    {
        KeyFileCredentialStore store(folder);
        EXPECT_FALSE(readEntry(store, "pref_box_key").has_value());
        finish(store.write("pref_box_key", "a2V5"));
        finish(store.write("other", "b3RoZXI="));
        EXPECT_EQ(modeOf(store.filePath()), 0600);
    }
    KeyFileCredentialStore again(folder);
    EXPECT_EQ(readEntry(again, "pref_box_key"), "a2V5");
    finish(again.remove("other"));
    EXPECT_FALSE(readEntry(again, "other").has_value());
    EXPECT_EQ(readEntry(again, "pref_box_key"), "a2V5");

    // A file that became readable by others is made owner-only again.
    chmod(again.filePath().toLocal8Bit().constData(), 0644);
    readEntry(again, "pref_box_key");
    EXPECT_EQ(modeOf(again.filePath()), 0600);
}

TEST(KeyFileCredentialStoreTest, DamagedFileIsReportedAndNotOverwritten) {
    QTemporaryDir dir;
    KeyFileCredentialStore store(dir.path());
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"pref_box_key\": ");
    file.close();
    EXPECT_THROW(readEntry(store, "pref_box_key"), std::runtime_error);
    EXPECT_THROW(finish(store.write("pref_box_key", "x")), std::runtime_error);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "{\"pref_box_key\": ");
}

// Works with or without a keyring on the machine: without one, the file takes the entry.
TEST(KeychainCredentialStoreTest, EntryRoundTripsThroughKeyringOrFallbackFile) {
    QTemporaryDir dir;
    const QString service = "Varaqon eBook test " + QUuid::createUuid().toString();
    auto* fileStore = new KeyFileCredentialStore(dir.path());
    KeychainCredentialStore store(std::unique_ptr<CredentialStore>(fileStore), service);
    finish(store.write("pref_box_key", "c2VjcmV0"));
    EXPECT_EQ(readEntry(store, "pref_box_key"), "c2VjcmV0");
    if (store.usesFallback()) {
        EXPECT_EQ(modeOf(fileStore->filePath()), 0600);
    }
    finish(store.remove("pref_box_key"));
    EXPECT_FALSE(readEntry(store, "pref_box_key").has_value());
}
