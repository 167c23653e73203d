/*
 * Starts and closes HiveService repeatedly over one temporary folder and one in-memory credential
 * store, and checks what survives from one start to the next. The settings box is encrypted under
 * a key from the credential store, while the books box holds Track records that stay readable
 * without it. Between two starts a test alters the box files or the credential entries, then looks
 * at what the next start reads, sets aside or refuses. HiveService is reached through static
 * calls, so its state is shared by the tests and a run has to be closed before the files are
 * examined or changed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "AsyncTest.h"
#include "StorageTestSupport.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxDecryptionError.h"
#include "core/storage/HiveBoxes.h"
#include "core/storage/HiveService.h"

namespace hive_service_test {

using namespace storage_test;

namespace {

class HiveServiceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Kept across the starts of a test, so it plays the part of the machine's keyring.
    MemoryCredentialStore credentials;

    // Runs before the members are destroyed, so the folder and the credential store still exist
    // while the boxes close. It also covers tests that an ASSERT ends early, and it is reached
    // when a test has closed the service already or its start has failed.
    ~HiveServiceTest() override { HiveService::close(); }

    // A subfolder rather than the temporary folder itself, so that a test can remove it or put a
    // plain file in its place.
    QString folder() const { return dir.filePath("hive"); }

    void init() {
        // The callback tells the store which adapter reads the books box. Type id 0 replaces the
        // adapter's default of 7.
        await(HiveService::init(folder(), credentials, [](BoxStore& store) {
            store.registerAdapter(TrackAdapter(0), HiveService::kBooks);
        }));
    }

    // Empty bytes stand for a missing file as well as for one that cannot be opened, so a caller
    // has to rule out an empty result before comparing.
    QByteArray settingsFileBytes() const {
        QFile file(QDir(folder()).filePath("pref_box.box.sqlite"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Matches the copies a start sets aside. The part after the box name keeps the live file,
    // which lacks ".unreadable-", out of the list.
    QStringList unreadableCopies(const QString& box = HiveService::kPrefBox) const {
        return QDir(folder()).entryList({box + ".unreadable-*.box.sqlite"}, QDir::Files);
    }

    // A books box with two records and a settings box with a session, closed.
    void storeSomething() {
        init();
        await(AppPref::putSession("tok", {{"username", "dilnoza@example.uz"}}));
        // These two records are the count of 2 that a later test expects when the settings box
        // alone was damaged.
        await(HiveBoxes::bookBox<Track>().putAll(
            {{3, Track{3, "three", false, 0, {}, {}}}, {4, Track{4, "four", false, 0, {}, {}}}}));
        HiveService::close();
    }
};

}  // namespace

TEST_F(HiveServiceTest, SettingsAreEncryptedUnderAKeyKeptInTheCredentialStore) {
    init();
    const QString key = credentials.entries.at(HiveService::kKeyEntry);
    // The entry is base64 text of a 32-byte key.
    EXPECT_EQ(QByteArray::fromBase64(key.toLatin1()).size(), 32);
    await(AppPref::putString(AppPref::kToken, "tok-5f1e9a"));
    await(AppPref::putObject({{"username", "dilnoza@example.uz"}, {"token", "tok-5f1e9a"}}));
    await(AppPref::putNumber(AppPref::kReadingFontSize, 24));
    HiveService::close();

    const QByteArray raw = allFileBytes(folder());
    // Names are searched as well as values: "token" is also a field name of the stored object, so
    // encrypting the field values alone would not pass.
    for (const char* clear : {"tok-5f1e9a", "dilnoza", "token", "reading_font_size", "user"})
        EXPECT_FALSE(raw.contains(clear)) << clear;

    init();  // the same key is reused
    EXPECT_EQ(credentials.entries.at(HiveService::kKeyEntry), key);
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "tok-5f1e9a");
    EXPECT_EQ(AppPref::getObject()->value("username"), "dilnoza@example.uz");
    // The default passed here is 20, so 24 can only have come from the box.
    EXPECT_EQ(AppPref::getNumber(AppPref::kReadingFontSize, 20), 24);
}

// A token left without its user (a sign-in of an earlier version stopped between its two
// writes) is gone before anything can read it.
TEST_F(HiveServiceTest, AStartRemovesATokenLeftWithoutItsUser) {
    init();
    // Writing the token by itself, without putSession, produces the half-finished sign-in: a token
    // with no user beside it.
    await(AppPref::putString(AppPref::kToken, "half"));
    await(AppPref::putNumber(AppPref::kReadingFontSize, 24));
    HiveService::close();

    init();
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
    // getString gives an empty text for a missing entry, which could also hide one that is still
    // stored, so the box itself is asked.
    EXPECT_FALSE(
        HiveService::store().box<QCborValue>(HiveService::kPrefBox).containsKey(AppPref::kToken))
        << "removed from the file";
    EXPECT_EQ(AppPref::getNumber(AppPref::kReadingFontSize, 20), 24);
}

TEST_F(HiveServiceTest, SettingsBoxOfALostKeyIsKeptAsideAndStartedAfresh) {
    init();
    await(AppPref::putString(AppPref::kToken, "old"));
    // Books are not encrypted under the lost key and must come through the next start untouched.
    await(HiveBoxes::bookBox<Track>().put(3, Track{3, "kept", false, 0, {}, {}}));
    HiveService::close();

    credentials.entries.clear();  // the credential entry was lost: a new key is made
    init();
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
    EXPECT_EQ(HiveBoxes::bookBox<Track>().get(3)->title, "kept");
    ASSERT_EQ(unreadableCopies().size(), 1);
    // Written under the new key. Reading 1 after the restart shows that the fresh box was opened
    // again with that key, and the count of copies staying at 1 shows that it was not set aside
    // too.
    await(AppPref::setCounter());
    HiveService::close();

    init();  // the fresh box is the settings box from now on
    EXPECT_EQ(AppPref::counter(), 1);
    EXPECT_EQ(unreadableCopies().size(), 1);
}

TEST_F(HiveServiceTest, AlteredOrSwappedValuesAreDetected) {
    const QByteArray key = BoxEncryption::generateKey();
    // The first statement changes one byte and keeps the length: bytes 1 to 20 stay, byte 21
    // becomes 01 if it was 00 and 00 otherwise, and the rest follows from byte 22. The second
    // gives a record the value of the other one. Those bytes were properly encrypted under the
    // same key, so they can be detected only if a value is tied to the record it was written for.
    const std::vector<const char*> alterations{
        "UPDATE records SET value = substr(value, 1, 20) || "
        "(CASE WHEN substr(value, 21, 1) = x'00' THEN x'01' ELSE x'00' END) || substr(value, 22)",
        "UPDATE records SET value = (SELECT value FROM records AS o WHERE o.id <> records.id)"};
    for (const char* alteration : alterations) {
        QDir(folder()).removeRecursively();
        {
            // The block closes the store before the file is changed from outside.
            BoxStore store(folder());
            UntypedBox& box = store.openUntypedBox("secrets", BoxEncryption(key));
            await(box.putAll({{"a", QCborValue("first value")}, {"b", QCborValue("second")}}));
        }
        changeFile(BoxStore(folder()).pathOf("secrets"), alteration);
        // A new store has to read the records from the file again. The key is the right one, so
        // the error can come only from the altered value.
        BoxStore store(folder());
        EXPECT_THROW(store.openUntypedBox("secrets", BoxEncryption(key)), BoxDecryptionError)
            << alteration;
    }
}

// The record boxes are read on a pool thread: they come back owned by the thread that asked,
// and an error there reaches the caller as it was thrown.
TEST_F(HiveServiceTest, RecordBoxesReadAsideBelongToTheCallerAndTheirErrorsReachIt) {
    init();
    EXPECT_EQ(HiveService::store().box<Track>(HiveService::kBooks).thread(),
              QThread::currentThread());
    HiveService::close();

    ASSERT_TRUE(QDir(folder()).removeRecursively());
    // With a plain file at this path no folder can be made there, so opening the boxes fails.
    QFile blocker(folder());  // a file where the store's folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(init(), BoxStoreError);
    EXPECT_FALSE(HiveService::isInitialized());
}

TEST_F(HiveServiceTest, InvalidStoredKeyStopsStartUp) {
    // The first text is not base64. The second is valid base64 but decodes to 16 bytes where 32
    // are needed.
    for (const QString& stored :
         {QString("not base64 at all!"), QString::fromLatin1(QByteArray(16, 'k').toBase64())}) {
        credentials.entries[HiveService::kKeyEntry] = stored;
        // A stored key that is unusable stops the start, unlike a missing one, for which a new key
        // is made.
        EXPECT_THROW(init(), BoxStoreError) << stored.toStdString();
        EXPECT_FALSE(HiveService::isInitialized());
    }
}

// A keyring that is down, locked or refuses to store a new key: no key is made, the box file
// stays as it is, the settings of this run live in memory, and the next start with a working
// keyring finds everything.
TEST_F(HiveServiceTest, KeyringTroubleKeepsTheSettingsBoxForTheNextStart) {
    struct Case {
        const char* name;
        bool keyExists;  // the box was written under a key the keyring holds
        std::optional<KeyringError::Kind> down;
        bool writesFail;
    };
    const std::vector<Case> cases{
        {"keyring not running", true, KeyringError::Kind::unreachable, false},
        {"keyring locked", true, KeyringError::Kind::refused, false},
        {"new key cannot be stored", false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case begins with no boxes and no key, then makes both in one working start.
        QDir(folder()).removeRecursively();
        credentials.entries.clear();
        init();
        await(AppPref::putSession("kept-token", {{"username", "dilnoza@example.uz"}}));
        HiveService::close();
        // Without the entry the next start needs a new key, and writesFail then keeps it from
        // being stored. The box on disk still belongs to the old key.
        if (!c.keyExists)
            credentials.entries.clear();
        const auto entriesBefore = credentials.entries;
        const QByteArray boxBefore = settingsFileBytes();
        // An empty reading here would let the comparison after the run pass without proving
        // anything.
        ASSERT_FALSE(boxBefore.isEmpty());

        credentials.down = c.down;
        credentials.writesFail = c.writesFail;
        init();
        EXPECT_TRUE(HiveService::settingsAreTemporary());
        EXPECT_FALSE(HiveService::temporarySettingsReason().isEmpty());
        EXPECT_EQ(AppPref::getString(AppPref::kToken), "");  // defaults this run
        await(AppPref::putString(AppPref::kToken, "this run only"));
        EXPECT_EQ(AppPref::getString(AppPref::kToken), "this run only");
        HiveService::close();
        // Compared byte for byte after closing, so the token written during this run must not have
        // reached the file.
        EXPECT_EQ(settingsFileBytes(), boxBefore);
        EXPECT_TRUE(unreadableCopies().isEmpty());
        credentials.down.reset();
        credentials.writesFail = false;
        EXPECT_EQ(credentials.entries, entriesBefore);  // no key was made

        // The third case has lost its key for good, so there is no earlier session to come back
        // to.
        if (c.keyExists) {
            init();
            EXPECT_FALSE(HiveService::settingsAreTemporary());
            EXPECT_EQ(AppPref::getString(AppPref::kToken), "kept-token");
            HiveService::close();
        }
    }
}

TEST_F(HiveServiceTest, DamagedBoxFileIsKeptAsideAndTheStartGoesOnWithAnEmptyBox) {
    struct Case {
        const char* name;
        QString box;
        std::function<void(const QString& path)> damage;
    };
    // Builds a damage function for the table. It captures the offset and bytes by value because it
    // is called long after this call has returned, and ReadWrite keeps the rest of the file as it
    // was.
    auto overwrite = [](qint64 offset, const QByteArray& bytes) {
        return [=](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek(offset));
            file.write(bytes);
        };
    };
    // Writing at offset 0 destroys the header by which SQLite knows its files. Writing at 16384
    // leaves the header whole and fills the 49152 bytes after it with ff. The third case is a
    // sound SQLite database that lacks the box's tables.
    const std::vector<Case> cases{
        {"books: not a database", HiveService::kBooks, overwrite(0, QByteArray(64, 'z'))},
        {"books: malformed", HiveService::kBooks, overwrite(16384, QByteArray(3 * 16384, '\xff'))},
        {"books: another program's database", HiveService::kBooks,
         [](const QString& path) {
             QFile::remove(path);
             changeFile(path, "CREATE TABLE notes (text TEXT)");
         }},
        {"settings: not a database", HiveService::kPrefBox, overwrite(0, QByteArray(64, 'z'))},
    };
    for (const Case& c : cases) {
        QDir(folder()).removeRecursively();
        storeSomething();
        const QString path = BoxStore(folder()).pathOf(c.box);
        c.damage(path);
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
        // Read before the start, since the copy set aside must hold these same bytes.
        const QByteArray damagedBytes = damaged.readAll();
        damaged.close();

        ASSERT_NO_THROW(init()) << c.name;
        const bool books = c.box == HiveService::kBooks;
        // Only the damaged box starts empty: with damaged books there are 0 records and the token
        // is kept, with damaged settings there are 2 records and no token.
        EXPECT_EQ(HiveBoxes::bookBox<Track>().size(), books ? 0 : 2) << c.name;
        EXPECT_EQ(AppPref::getString(AppPref::kToken), books ? "tok" : "") << c.name;
        const QStringList kept = unreadableCopies(c.box);
        ASSERT_EQ(kept.size(), 1) << c.name;
        QFile copy(QDir(folder()).filePath(kept.first()));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), damagedBytes) << c.name;

        // The fresh box takes writes and is the box from now on.
        await(HiveBoxes::bookBox<Track>().put(9, Track{9, "nine", false, 0, {}, {}}));
        HiveService::close();
        init();
        EXPECT_TRUE(HiveBoxes::bookBox<Track>().containsKey(9)) << c.name;
        // Still one copy: the second start accepted the fresh box instead of setting it aside
        // again.
        EXPECT_EQ(unreadableCopies(c.box).size(), 1) << c.name;
        HiveService::close();
    }
}

TEST_F(HiveServiceTest, DamagedRecordIsSkippedAndTheRestOfTheBoxKept) {
    storeSomething();
    // One record's value becomes a single zero byte, which the adapter cannot read, while the
    // database itself stays sound.
    changeFile(BoxStore(folder()).pathOf(HiveService::kBooks),
               "UPDATE records SET value = x'00' WHERE id = x'04'");
    init();
    Box<Track>& books = HiveBoxes::bookBox<Track>();
    EXPECT_EQ(books.size(), 1);
    EXPECT_EQ(books.skippedRecords().size(), 1);
    // Damage to one record must not cost the others, so the box stays in use and no copy of it is
    // made.
    EXPECT_TRUE(unreadableCopies(HiveService::kBooks).isEmpty());
}

}  // namespace hive_service_test
