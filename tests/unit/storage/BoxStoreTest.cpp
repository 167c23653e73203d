/*
 * Tests boxes of typed and untyped records against real SQLite files in a temporary folder. Stores
 * mostly come from openStore, which registers the track adapter before a box opens, since
 * registration is refused later. A box can be open in one store at a time, so tests end one store,
 * by a scope or a temporary, before another opens the same box. A problem with a whole box or
 * write is thrown as a BoxStoreError, while a single unreadable record is left out and explained
 * in skippedRecords().
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "AsyncTest.h"
#include "StorageTestSupport.h"
#include "core/storage/BoxDamagedError.h"
#include "core/storage/BoxFields.h"
#include "core/storage/BoxStore.h"

namespace box_store_test {

using namespace storage_test;

namespace {

class BoxStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // The default adapter has type id 7; tests pass another id or an altering function to write
    // files that the default one cannot read in full.
    std::unique_ptr<BoxStore> openStore(TrackAdapter adapter = TrackAdapter()) {
        auto store = std::make_unique<BoxStore>(dir.path());
        store->registerAdapter(std::move(adapter));
        return store;
    }

    static std::string errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const BoxStoreError& error) {
            return error.what();
        }
        return "no error";
    }
};

// The id is 2^53 + 1, which a double cannot hold: passing through one would give 9007199254740992.
// The text needs two UTF-8 bytes per Cyrillic letter.
const Track kLongTrack{9007199254740993LL,
                       QStringLiteral("Ўтган кунлар"),
                       true,
                       1.25,
                       12,
                       {{0, QStringLiteral("Kirish")}, {95, QStringLiteral("Birinchi qism")}}};
const Track kShortTrack{-4, QString(), false, 0.0, std::nullopt, {}};

}  // namespace

TEST_F(BoxStoreTest, RecordsSurviveReopenExactlyAndInKeyOrder) {
    {
        auto store = openStore();
        Box<Track>& box = store->openBox<Track>("tracks");
        await(box.putAll({{10, kShortTrack}, {-3, kLongTrack}, {2, kShortTrack}}));
        await(box.put(2, kLongTrack));  // replaces
        UntypedBox& mixed = store->openUntypedBox("mixed");
        await(mixed.putAll({{"b", QCborValue(1)}, {7, QCborValue(2)}, {"a", QCborValue(3)}}));
    }
    auto store = openStore();
    Box<Track>& box = store->openBox<Track>("tracks");
    // Integer keys sort by value, so 10 comes after 2, which it would not as text.
    EXPECT_EQ(box.keys(), (QList<BoxKey>{-3, 2, 10}));
    EXPECT_EQ(box.values(), (std::vector<Track>{kLongTrack, kLongTrack, kShortTrack}));
    EXPECT_EQ(box.get(-3)->id, 9007199254740993LL);
    EXPECT_FALSE(box.get(99).has_value());
    EXPECT_EQ(store->openUntypedBox("mixed").keys(), (QList<BoxKey>{7, "a", "b"}));
}

TEST_F(BoxStoreTest, RemoveAndClearAreDurable) {
    {
        auto store = openStore();
        Box<Track>& box = store->openBox<Track>("tracks");
        await(box.putAll({{1, kShortTrack}, {2, kShortTrack}, {3, kShortTrack}}));
        await(box.remove(2));
        await(box.removeAll({3, 99}));
        EXPECT_EQ(box.keys(), QList<BoxKey>{1});
        UntypedBox& other = store->openUntypedBox("other");
        await(other.put("x", QCborValue(true)));
        await(other.clear());
    }
    auto store = openStore();
    EXPECT_EQ(store->openBox<Track>("tracks").keys(), QList<BoxKey>{1});
    EXPECT_TRUE(store->openUntypedBox("other").isEmpty());
}

TEST_F(BoxStoreTest, StoredRecordThatCannotBeDecodedIsSkippedWithItsReason) {
    // alter damages the fields an otherwise normal adapter writes; an empty alter means that the
    // stored value is overwritten in SQL instead. expected is only a part of the reason.
    struct Case {
        std::function<void(BoxFields&)> alter;
        std::string expected;
    };
    const std::vector<Case> cases{
        {[](BoxFields& f) { f.remove(1); },
         "box \"tracks\", key 5: field 1 is missing (expected text)"},
        {[](BoxFields& f) { f.setString(0, "17"); }, "field 0 holds text, expected integer"},
        {[](BoxFields& f) { f.setString(4, "x"); }, "field 4 holds text, expected integer or null"},
        {[](BoxFields& f) {
             // The list item has field 0 but lacks field 1, so the reason must give the path 5[0]
             // and not just field 5.
             f.setList(5, QCborArray{QCborMap{{0, 1}}});
         },
         "key 5, field 5[0]: field 1 is missing (expected text)"},
        {{}, "key 5: the stored record is damaged"},  // a value that is no record at all
    };
    for (const Case& c : cases) {
        QDir(dir.path()).removeRecursively();
        // The temporary store lives until the end of the statement, so the write is awaited first
        // and the file is then free for the next store.
        await(openStore()->openBox<Track>("tracks").put(4, kShortTrack));
        if (c.alter) {
            await(openStore(TrackAdapter(7, c.alter))->openBox<Track>("tracks").put(5, kLongTrack));
        } else {
            await(openStore()->openBox<Track>("tracks").put(5, kLongTrack));
            // This BoxStore only supplies the path and opens no box. Only the row of key 5 is
            // changed, so key 4 must still load.
            changeFile(BoxStore(dir.path()).pathOf("tracks"),
                       "UPDATE records SET value = x'a2006101' WHERE id = x'05'");
        }
        auto store = openStore();
        Box<Track>& box = store->openBox<Track>("tracks");
        EXPECT_EQ(box.keys(), QList<BoxKey>{4}) << c.expected;
        ASSERT_EQ(box.skippedRecords().size(), 1) << c.expected;
        const std::string reason = box.skippedRecords().first().toStdString();
        EXPECT_NE(reason.find(c.expected), std::string::npos) << reason;
        // The skipped record is only left out of memory; writing its key replaces it.
        await(box.put(5, kShortTrack));
        // openStore() runs while the old store still exists; that works because it opens no box.
        // The assignment then ends the old store, and with it the reference box, before openBox
        // needs the file.
        store = openStore();
        EXPECT_EQ(store->openBox<Track>("tracks").get(5), kShortTrack);
    }
}

TEST_F(BoxStoreTest, FailedBatchLeavesMemoryAndFileAsTheyWere) {
    // 300 records of 2000 characters each, about 600,000 in all, far more than one added page can
    // hold. Their keys 100 to 399 avoid the stored key 1.
    std::vector<std::pair<BoxKey, Track>> big;
    for (int i = 100; i < 400; ++i)
        big.emplace_back(i, Track{i, QString(2000, QLatin1Char('x')), false, 0, {}, {}});
    {
        auto store = openStore();
        Box<Track>& box = store->openBox<Track>("tracks");
        await(box.putAll({{1, kLongTrack}}));
        QSignalSpy changes(&box, &BoxBase::changed);

        // A full disk: the file may not grow by more than one page.
        sqlite3* db = box.file().handle();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &statement, nullptr);
        sqlite3_step(statement);
        const int pages = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        // The limit belongs to this connection and is not stored in the file, so it has to be set
        // on the box's own handle.
        const QByteArray limit = "PRAGMA max_page_count=" + QByteArray::number(pages + 1);
        sqlite3_exec(db, limit.constData(), nullptr, nullptr, nullptr);

        big.emplace_back(1, kShortTrack);  // would replace a stored record
        const std::string message = errorOf([&] { await(box.putAll(big)); });
        EXPECT_NE(message.find("box \"tracks\""), std::string::npos) << message;
        EXPECT_NE(message.find("full"), std::string::npos) << message;
        // Had part of the batch been kept, keys from 100 on would show here, or key 1 would hold
        // kShortTrack.
        EXPECT_EQ(box.keys(), QList<BoxKey>{1});
        EXPECT_EQ(box.get(1), kLongTrack);
        EXPECT_EQ(changes.count(), 0);
        // The box stays usable.
        await(box.put(2, kShortTrack));
    }
    auto store = openStore();
    Box<Track>& box = store->openBox<Track>("tracks");
    EXPECT_EQ(box.keys(), (QList<BoxKey>{1, 2}));
    EXPECT_EQ(box.get(1), kLongTrack);
}

TEST_F(BoxStoreTest, ChangeSignalFollowsTheWriteWithItsKeys) {
    auto store = openStore();
    Box<Track>& box = store->openBox<Track>("tracks");
    // Each announcement: the keys, and whether memory held them when it came.
    std::vector<std::pair<QList<BoxKey>, QList<bool>>> seen;
    QObject::connect(&box, &BoxBase::changed, [&](const QList<BoxKey>& keys) {
        QList<bool> present;
        for (const BoxKey& key : keys)
            present.append(box.containsKey(key));
        seen.emplace_back(keys, present);
    });
    await(box.putAll({{3, kShortTrack}, {1, kShortTrack}, {3, kLongTrack}}));
    await(box.remove(3));
    await(box.remove(3));  // absent: nothing written, nothing announced
    // Key 3 occurs twice in the batch but is announced once, and the keys come sorted: 3, 1, 3
    // gives 1, 3. By the time of the removal signal key 3 has left memory.
    const std::vector<std::pair<QList<BoxKey>, QList<bool>>> expected{{{1, 3}, {true, true}},
                                                                      {{3}, {false}}};
    EXPECT_EQ(seen, expected);
}

TEST_F(BoxStoreTest, OpeningFailsClearlyAndTellsDamageFromTheRest) {
    // damaged tells whether a BoxDamagedError is expected; a busy file or a bad name must give
    // another BoxStoreError, since the file itself may be fine.
    struct Case {
        const char* name;
        std::function<void(BoxStore&)> prepare;
        QString box;
        std::string expected;
        bool damaged;
    };
    // Outlives prepare so that the other store still holds the box when openBox is tried.
    std::unique_ptr<BoxStore> holder;
    auto storeWithOneTrack = [&] {
        await(openStore()->openBox<Track>("tracks").put(1, kShortTrack));
    };
    const std::vector<Case> cases{
        {"not a database",
         [](BoxStore& store) {
             QFile file(store.pathOf("tracks"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(4096, 'z'));
         },
         "tracks", "not a database", true},
        {"malformed pages",
         [&](BoxStore& store) {
             storeWithOneTrack();
             QFile file(store.pathOf("tracks"));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Keeping the first page lets the file still pass as a database, so the failure comes
             // from the pages behind it.
             ASSERT_TRUE(file.seek(16384));  // every page after the first
             file.write(QByteArray(file.size() - 16384, '\xff'));
         },
         "tracks", "malformed", true},
        {"another program's database",
         [](BoxStore& store) {
             changeFile(store.pathOf("tracks"), "CREATE TABLE notes (text TEXT)");
         },
         "tracks", "a database of another kind", true},
        {"other record type",
         [&](BoxStore&) {
             await(openStore(TrackAdapter(8))->openBox<Track>("tracks").put(1, kShortTrack));
         },
         "tracks", "holds records of type 8, not of type 7", true},
        {"in use by another store",
         [&](BoxStore&) {
             // The holder is in this same process: the lock works between stores, not only between
             // processes.
             holder = openStore();
             holder->openBox<Track>("tracks");
         },
         "tracks", "in use by another process", false},
        {"file name outside the folder", [](BoxStore&) {}, "../tracks", "not a valid box name",
         false},
    };
    for (const Case& c : cases) {
        QDir(dir.path()).removeRecursively();
        auto store = openStore();
        c.prepare(*store);
        const QString path = store->pathOf(c.box);
        const QByteArray before = QFile::exists(path) ? allFileBytes(dir.path()) : QByteArray();
        bool damaged = false;
        const std::string message = errorOf([&] {
            try {
                store->openBox<Track>(c.box);
            } catch (const BoxDamagedError&) {
                damaged = true;
                throw;
            }
        });
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(damaged, c.damaged) << c.name;
        holder.reset();
        // A refused file is not written into, whatever it holds.
        if (c.damaged) {
            EXPECT_EQ(allFileBytes(dir.path()), before) << c.name;
        }
    }
}

// Text and bytes split into chunks (indefinite-length CBOR strings) read as one, and an empty
// text stays empty.
TEST(BoxFieldsDecode, ChunkedAndEmptyStringsReadWhole) {
    // Built by hand: {0: (_ "Ўтган ", "кунлар"), 1: (_ h'0102', h'03'), 2: ""}
    const QByteArray text0 = QStringLiteral("Ўтган ").toUtf8();
    const QByteArray text1 = QStringLiteral("кунлар").toUtf8();
    QByteArray record("\xa3", 1);
    record += QByteArray("\x00\x7f", 2);
    // A short CBOR text starts with 0x60 plus its length in bytes, which works up to 23: the 11
    // bytes of the first part give 0x6b, the 12 of the second 0x6c.
    record += char(0x60 + text0.size()) + text0;
    record += char(0x60 + text1.size()) + text1;
    record += QByteArray("\xff", 1);
    record += QByteArray("\x01\x5f\x42\x01\x02\x41\x03\xff", 8);
    record += QByteArray("\x02\x60", 2);
    const BoxFields fields = BoxFields::decode(record, QStringLiteral("box"), BoxKey(1));
    EXPECT_EQ(fields.requireString(0), QStringLiteral("Ўтган кунлар"));
    EXPECT_EQ(fields.requireBytes(1), QByteArray("\x01\x02\x03", 3));
    EXPECT_TRUE(fields.requireString(2).isEmpty());
}

TEST_F(BoxStoreTest, RecordTypesAreRegisteredOnceBeforeAnyBoxOpens) {
    // Its record type is QString, not Track, so that a clash of ids can be tested apart from a
    // clash of types. No record is written, hence the empty results.
    struct NoteAdapter : TypeAdapter<QString> {
        int id;
        explicit NoteAdapter(int id) : id(id) {}
        int typeId() const override { return id; }
        BoxFields write(const QString&) const override { return {}; }
        QString read(const BoxFields&) const override { return {}; }
    };
    BoxStore store(dir.path());
    store.registerAdapter(TrackAdapter(7));
    EXPECT_THROW(store.registerAdapter(TrackAdapter(9)), BoxStoreError);  // same type again
    EXPECT_THROW(store.registerAdapter(NoteAdapter(7)), BoxStoreError);   // id taken
    store.openUntypedBox("settings");
    EXPECT_THROW(store.registerAdapter(NoteAdapter(9)), BoxStoreError);  // a box is open
    EXPECT_THROW(store.openBox<QString>("notes"), BoxStoreError);        // never registered
    // box() gives an open box only under the type it was opened with; settings was opened untyped.
    EXPECT_THROW(store.box<Track>("settings"), BoxStoreError);           // holds other values
}

}  // namespace box_store_test
