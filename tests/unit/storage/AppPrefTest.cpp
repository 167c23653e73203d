/*
 * Tests the settings kept in the box "pref_box" by writing through the static AppPref functions
 * and reading back. AppPref works on the box last attached, so the fixture attaches one from its
 * own temporary folder and detaches it at the end. Durability is tested with reopen(), which
 * destroys the store and builds it again on the same folder, so later reads depend on the file.
 * The token and the user record form the session, which the session functions have to store and
 * remove as a unit.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "AsyncTest.h"
#include "StorageTestSupport.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStore.h"

namespace app_pref_test {

using namespace storage_test;

namespace {

class AppPrefTest : public ::testing::Test {
protected:
    // Declared before store and so destroyed after it: the boxes are closed by the time the folder
    // is deleted.
    QTemporaryDir dir;
    std::unique_ptr<BoxStore> store;

    AppPrefTest() { reopen(); }
    // Runs before the members are destroyed, so AppPref lets go of the box while the store still
    // exists.
    ~AppPrefTest() override { AppPref::attach(nullptr); }

    // Detaches first because AppPref holds a pointer into the store about to be destroyed.
    // References to boxes taken before this call dangle afterwards and have to be fetched again.
    void reopen() {
        AppPref::attach(nullptr);
        store.reset();
        store = std::make_unique<BoxStore>(dir.path());
        AppPref::attach(&store->openUntypedBox("pref_box"));
    }
};

}  // namespace

TEST_F(AppPrefTest, FirstStartGivesTheDefaults) {
    await(AppPref::setCounter());
    EXPECT_EQ(AppPref::counter(), 1);
    EXPECT_FALSE(AppPref::getObject().has_value());
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
    EXPECT_EQ(AppPref::getString(AppPref::kReadingBackground), "");
    EXPECT_FALSE(AppPref::getBool(AppPref::kIsNight));
    EXPECT_FALSE(AppPref::getBool(AppPref::kOnlySarvoz));
    EXPECT_EQ(AppPref::getNumber(AppPref::kReadingFontSize, 20), 20);
    EXPECT_EQ(AppPref::getNumber(AppPref::kAudioSpeed, 1.0), 1.0);
}

TEST_F(AppPrefTest, SignOutRemovesOnlyTheSessionAndEverythingElseIsDurable) {
    await(AppPref::setCounter());
    await(AppPref::setCounter());
    await(AppPref::putString(AppPref::kToken, "t-1"));
    await(AppPref::putObject({{"token", "t-1"},
                              {"username", "aziz"},
                              {"first_name", "Aziz"},
                              {"last_name", "Karimov"}}));
    await(AppPref::putBool(AppPref::kIsNight, true));
    await(AppPref::putString(AppPref::kOnlySarvoz, "true"));  // true/false also come as text
    await(AppPref::putNumber(AppPref::kReadingFontSize, 26));
    await(AppPref::putString(AppPref::kReadingBackground, "yellow"));
    await(AppPref::putNumber(AppPref::kAudioSpeed, 1.5));

    await(AppPref::remove(AppPref::kToken));
    await(AppPref::remove(AppPref::kUser));
    reopen();

    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
    EXPECT_FALSE(AppPref::getObject().has_value());
    EXPECT_EQ(AppPref::counter(), 2);
    EXPECT_TRUE(AppPref::getBool(AppPref::kIsNight));
    EXPECT_TRUE(AppPref::getBool(AppPref::kOnlySarvoz));
    EXPECT_EQ(AppPref::getNumber(AppPref::kReadingFontSize, 20), 26);
    // The caller passed the integer 26, but it is stored as a double, the same form as 1.5.
    EXPECT_TRUE(store->box<QCborValue>("pref_box").get(AppPref::kReadingFontSize)->isDouble());
    EXPECT_EQ(AppPref::getString(AppPref::kReadingBackground), "yellow");
    EXPECT_EQ(AppPref::getNumber(AppPref::kAudioSpeed, 1.0), 1.5);
}

TEST_F(AppPrefTest, UserRecordGoesThroughTheGivenBuilder) {
    await(AppPref::putObject({{"username", "aziz"}, {"first_name", "Aziz"}}));
    const auto name = AppPref::getObject<QString>([](const QVariantMap& user) {
        return user.value("first_name").toString() + "/" + user.value("username").toString();
    });
    EXPECT_EQ(name, "Aziz/aziz");
}

TEST_F(AppPrefTest, NotifierAnnouncesChangedKeys) {
    QSignalSpy spy(AppPref::notifier(), &AppPrefNotifier::keyChanged);
    await(AppPref::putBool(AppPref::kOnlySarvoz, true));
    await(AppPref::remove(AppPref::kOnlySarvoz));
    await(AppPref::remove(AppPref::kOnlySarvoz));  // absent: no change
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), "only_sarvoz");
}

TEST_F(AppPrefTest, WritesWithoutTheSettingsBoxFail) {
    AppPref::attach(nullptr);
    // Without a box a write throws, while the read below falls back to the empty default.
    EXPECT_THROW(await(AppPref::putString(AppPref::kToken, "x")), BoxStoreError);
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
}

// Token and user go to the file in one write, and leave it in one.
TEST_F(AppPrefTest, TheSessionIsWrittenAndRemovedInOneWrite) {
    UntypedBox& box = store->box<QCborValue>("pref_box");
    // One changed signal stands for one write, so a count of 1 shows that both keys went in
    // together.
    QSignalSpy writes(&box, &BoxBase::changed);
    const QList<BoxKey> session{BoxKey(AppPref::kToken), BoxKey(AppPref::kUser)};

    await(AppPref::putSession("t-1", {{"token", "t-1"}, {"username", "aziz"}}));
    ASSERT_EQ(writes.count(), 1);
    EXPECT_EQ(writes.at(0).at(0).value<QList<BoxKey>>(), session);
    reopen();
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "t-1");
    EXPECT_EQ(AppPref::getObject()->value("username"), "aziz");

    UntypedBox& reopened = store->box<QCborValue>("pref_box");
    // The first spy watched a box that reopen() destroyed, so the removal needs a spy on the new
    // one.
    QSignalSpy removals(&reopened, &BoxBase::changed);
    await(AppPref::removeSession());
    ASSERT_EQ(removals.count(), 1);
    EXPECT_EQ(removals.at(0).at(0).value<QList<BoxKey>>(), session);
    reopen();
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");
    EXPECT_FALSE(AppPref::getObject().has_value());
}

// What an earlier version left when stopped between the two writes of a sign-in or sign-out.
TEST_F(AppPrefTest, AtStartHalfASessionIsRemovedAndAWholeOneKept) {
    struct Case {
        const char* name;
        bool token, user, kept;
    };
    for (const Case& c :
         {Case{"token without user", true, false, false},
          Case{"user without token", false, true, false}, Case{"whole session", true, true, true},
          Case{"no session", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // The rounds share one folder, so what the previous round left must go first.
        await(AppPref::removeSession());
        await(AppPref::putNumber(AppPref::kReadingFontSize, 26));
        if (c.token)
            await(AppPref::putString(AppPref::kToken, "t-1"));
        // The record has a token field of its own, yet without the separate kToken entry it still
        // counts as half a session.
        if (c.user)
            await(AppPref::putObject({{"token", "t-1"}, {"username", "aziz"}}));
        // Reopening before the call makes it work on what a start would load; reopening after it
        // shows that the removal reached the file.
        reopen();
        await(AppPref::discardHalfSession());
        reopen();
        EXPECT_EQ(AppPref::getString(AppPref::kToken), c.kept ? "t-1" : "");
        EXPECT_EQ(AppPref::getObject().has_value(), c.kept);
        EXPECT_EQ(AppPref::getNumber(AppPref::kReadingFontSize, 20), 26) << "other settings stay";
    }
}

// A disk that refuses the removal still keeps half a session from this run's requests.
TEST_F(AppPrefTest, HalfASessionThatCannotBeRemovedReadsAsAbsent) {
    await(AppPref::putString(AppPref::kToken, "t-1"));
    reopen();
    UntypedBox& box = store->box<QCborValue>("pref_box");
    // A TEMP trigger lives in the connection that made it, so it is set on the box's own handle
    // and after reopen(). A delete from records then fails with the given message.
    ASSERT_EQ(sqlite3_exec(box.file().handle(),
                           "CREATE TEMP TRIGGER refuse_delete BEFORE DELETE ON main.records "
                           "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The refused delete must not surface as an exception here; the record stays in the box but is
    // hidden from getString.
    await(AppPref::discardHalfSession());
    EXPECT_TRUE(box.containsKey(AppPref::kToken));
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "");

    // A full session ends the hiding: both parts are readable again without another reopen.
    await(AppPref::putSession("t-2", {{"username", "aziz"}}));  // a new sign-in
    EXPECT_EQ(AppPref::getString(AppPref::kToken), "t-2");
    EXPECT_TRUE(AppPref::getObject().has_value());
}

}  // namespace app_pref_test
