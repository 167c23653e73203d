/*
 * Checks that secrets written to a credential store come back, stay private and are not lost when
 * a store fails. The key file tests work on real files in a temporary folder and look at mode bits
 * and raw bytes. The fallback tests put two in-memory stores behind one FallbackCredentialStore
 * and fail the first through its `down` field, which shows when the second may take over. Store
 * calls are coroutines, so a test runs them through `await`, and an error thrown inside one comes
 * out of that call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <QUuid>

#include "StorageTestSupport.h"
#include "platform/KeyringError.h"
#include "platform/qt/FallbackCredentialStore.h"
#include "platform/qt/KeyFileCredentialStore.h"
#include "platform/qt/KeychainCredentialStore.h"

namespace credential_store_test {

using namespace storage_test;

namespace {

// The mask drops the file type bits, so a plain owner-only file gives exactly 0600. A failed stat
// gives -1, which no mode can equal, so a missing file fails the comparison.
int modeOf(const QString& path) {
    struct stat info {};
    if (stat(path.toLocal8Bit().constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

// An empty result means the entry does not exist, while a store that fails throws out of `await`;
// the tests rely on that difference. The lambda captures by reference, which holds because the
// closure lives until the end of the statement that awaits its task.
std::optional<QString> readEntry(CredentialStore& store, const QString& entry) {
    std::optional<QString> value;
    await([&]() -> QCoro::Task<> { value = co_await store.read(entry); }());
    return value;
}

}  // namespace

TEST(KeyFileCredentialStoreTest, EntriesAreKeptOwnerOnlyAcrossInstances) {
    QTemporaryDir dir;
    // Neither level of this path exists yet: a read has to report a missing entry rather than
    // fail, and the first write has to produce the folders.
    const QString folder = dir.filePath("config/varaqon");
    {
        KeyFileCredentialStore store(folder);
        EXPECT_FALSE(readEntry(store, "pref_box_key").has_value());
        await(store.write("pref_box_key", "a2V5"));
        await(store.write("other", "b3RoZXI="));
        EXPECT_EQ(modeOf(store.filePath()), 0600);
    }
    // The first store is gone by now, so what this one returns has to come from the file.
    KeyFileCredentialStore again(folder);
    EXPECT_EQ(readEntry(again, "pref_box_key"), "a2V5");
    await(again.remove("other"));
    EXPECT_FALSE(readEntry(again, "other").has_value());
    EXPECT_EQ(readEntry(again, "pref_box_key"), "a2V5");

    // A file that became readable by others is made owner-only again.
    chmod(again.filePath().toLocal8Bit().constData(), 0644);
    // The value is ignored: the read is made for its effect on the mode, from 0644 back to 0600.
    readEntry(again, "pref_box_key");
    EXPECT_EQ(modeOf(again.filePath()), 0600);
}

TEST(KeyFileCredentialStoreTest, DamagedFileIsReportedAndNotOverwritten) {
    QTemporaryDir dir;
    KeyFileCredentialStore store(dir.path());
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // JSON cut off after the colon, so the file is there but cannot be parsed.
    file.write("{\"pref_box_key\": ");
    file.close();
    EXPECT_THROW(readEntry(store, "pref_box_key"), CredentialStoreError);
    // A write must fail as well: it cannot keep entries it is unable to parse, and replacing the
    // file would lose them.
    EXPECT_THROW(await(store.write("pref_box_key", "x")), CredentialStoreError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "{\"pref_box_key\": ");
}

// Works with or without a keyring on the machine: without one, the file takes the entry.
TEST(KeychainCredentialStoreTest, EntryRoundTripsThroughKeyringOrFallbackFile) {
    QTemporaryDir dir;
    // A new UUID in each run keeps the entry apart from real entries and from other runs in the
    // same keyring.
    const QString service = "Varaqon eBook test " + QUuid::createUuid().toString();
    // The fallback store owns this object through the unique_ptr below; the raw pointer is kept to
    // ask for the file's path and is valid as long as `store` lives.
    auto* fileStore = new KeyFileCredentialStore(dir.path());
    FallbackCredentialStore store(std::make_unique<KeychainCredentialStore>(service),
                                  std::unique_ptr<CredentialStore>(fileStore));
    await(store.write("pref_box_key", "c2VjcmV0"));
    EXPECT_EQ(readEntry(store, "pref_box_key"), "c2VjcmV0");
    if (store.usesFile()) {
        EXPECT_EQ(modeOf(fileStore->filePath()), 0600);
    }
    await(store.remove("pref_box_key"));
    EXPECT_FALSE(readEntry(store, "pref_box_key").has_value());
}

namespace {

// Hands every operation to a store that outlives it: the machine's keyring or file, kept
// from one start of the program to the next.
class Forward : public CredentialStore {
public:
    explicit Forward(CredentialStore& target) : to_(target) {}
    // The coroutine keeps `entry` as a reference, so the caller's string must live until the task
    // has ended. Awaiting in the same statement that makes the string ensures this.
    QCoro::Task<std::optional<QString>> read(const QString& entry) override {
        co_return co_await to_.read(entry);
    }
    QCoro::Task<> write(const QString& entry, const QString& secret) override {
        co_await to_.write(entry, secret);
    }
    QCoro::Task<> remove(const QString& entry) override { co_await to_.remove(entry); }

private:
    CredentialStore& to_;
};

}  // namespace

TEST(FallbackCredentialStoreTest, KeyringAvailabilityDecidesWhereEntriesLive) {
    // An empty kind stands for a keyring that works at that start.
    struct Case {
        const char* name;
        std::optional<KeyringError::Kind> firstStart;   // keyring state when the key is made
        std::optional<KeyringError::Kind> secondStart;  // keyring state at the next start
        bool secondStartFindsKey;                       // else: a KeyringError, not "missing"
    };
    const std::vector<Case> cases{
        {"keyring works", std::nullopt, std::nullopt, true},
        {"keyring holding the key is down", std::nullopt, KeyringError::Kind::unreachable, false},
        {"keyring holding the key is locked", std::nullopt, KeyringError::Kind::refused, false},
        {"no keyring on the machine", KeyringError::Kind::unreachable,
         KeyringError::Kind::unreachable, true},
        {"keyring installed after the key was filed", KeyringError::Kind::unreachable, std::nullopt,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the fallback stores because the Forward objects inside those refer to
        // them.
        MemoryCredentialStore keyring, file;  // the machine's, kept across starts
        // Each call builds a new fallback store over the same two memory stores, so whatever the
        // second one knows about the first start it must have learned from their entries.
        auto startStore = [&] {
            return FallbackCredentialStore(std::make_unique<Forward>(keyring),
                                           std::make_unique<Forward>(file));
        };

        keyring.down = c.firstStart;
        {
            // The block ends the first start before the keyring changes its state for the second.
            FallbackCredentialStore first = startStore();
            EXPECT_FALSE(readEntry(first, "pref_box_key").has_value());
            await(first.write("pref_box_key", "a2V5"));
        }
        keyring.down = c.secondStart;
        FallbackCredentialStore second = startStore();
        if (c.secondStartFindsKey) {
            EXPECT_EQ(readEntry(second, "pref_box_key"), "a2V5");
        } else {
            // An empty result would be wrong here: the caller would take the key for missing and
            // make a new one, which cannot open what the old key encrypted.
            EXPECT_THROW(readEntry(second, "pref_box_key"), KeyringError);
            // Nothing was filed in its place.
            EXPECT_FALSE(file.entries.contains("pref_box_key"));
        }
        // The secret itself is never in the file while a keyring holds it.
        if (!c.firstStart) {
            EXPECT_FALSE(file.entries.contains("pref_box_key"));
        }
    }
}

TEST(FallbackCredentialStoreTest, RefusingKeyringIsAnErrorEvenOnTheFirstStart) {
    auto* file = new MemoryCredentialStore;
    auto* keyring = new MemoryCredentialStore;
    // The kind decides the outcome: an unreachable keyring on a first start sends the entry to the
    // file, as in the table above, while a refusing one is reported to the caller.
    keyring->down = KeyringError::Kind::refused;
    FallbackCredentialStore store{std::unique_ptr<CredentialStore>(keyring),
                                  std::unique_ptr<CredentialStore>(file)};
    EXPECT_THROW(readEntry(store, "pref_box_key"), KeyringError);
    EXPECT_THROW(await(store.write("pref_box_key", "a2V5")), KeyringError);
    // The whole map is checked, so the failed write may not leave an entry under another name
    // either.
    EXPECT_TRUE(file->entries.empty());
}

}  // namespace credential_store_test
