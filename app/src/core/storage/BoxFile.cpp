/*
 * Keeps one box in an SQLite database: a table of records by id and a table of named description
 * entries. The constructor opens and locks the file, checks that it is a box, creates missing
 * tables and prepares the two statements that write() reuses; the other queries prepare their own
 * and drop them on return. Changes run in one transaction that is rolled back on a throw. SQLite
 * errors after opening pass through fail(), which reads the connection's last error, so nothing
 * may use the connection in between.
 */
#include "core/storage/BoxFile.h"

#include <sqlite3.h>

#include <memory>

#include "core/storage/BoxDamagedError.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records (id BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS box_meta (name TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Copies the blob, because SQLite's pointer is good only until the next step or finalize. A
// zero-length blob comes back as an empty array.
QByteArray blobColumn(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return QByteArray(static_cast<const char*>(data), size);
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so `data` must stay alive and
// unchanged until the statement is reset and its binding replaced or cleared.
void bindBlob(sqlite3_stmt* statement, int index, const QByteArray& data) {
    sqlite3_bind_blob(statement, index, data.constData(), static_cast<int>(data.size()),
                      SQLITE_STATIC);
}

}  // namespace

BoxFile::BoxFile(const QString& path, const QString& boxName) : path_(path), boxName_(boxName) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still hand out a connection that holds the error text, so the reason
        // is read before the handle is closed.
        const QString reason =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw BoxStoreError(
            QStringLiteral("box \"%1\": cannot open %2: %3").arg(boxName, path, reason));
    }
    try {
        // Exclusive locking holds the file lock from the first access until close; with WAL
        // and FULL synchronisation every committed transaction survives a crash.
        if (sqlite3_db_readonly(db_, "main") == 1)
            throw BoxStoreError(QStringLiteral("box \"%1\": %2 is read-only").arg(boxName, path));
        // Large pages keep a catalogue record (a few kB) on one page and halve the work of a
        // batch write; the size only applies to a new file.
        execute("PRAGMA page_size=16384");
        execute("PRAGMA locking_mode=EXCLUSIVE");
        execute("PRAGMA synchronous=FULL");
        // Only read before the file is known to be a box: switching to WAL rewrites the header
        // of whatever database lies under the box's name.
        checkIsBoxFile();
        // Has to come before BEGIN, since SQLite does not switch into WAL inside a transaction. An
        // in-memory database keeps its own journal mode here without an error.
        execute("PRAGMA journal_mode=WAL");
        execute("BEGIN EXCLUSIVE");
        execute(kSchema);
        execute("COMMIT");
        insert_ = prepare("INSERT OR REPLACE INTO records (id, value) VALUES (?1, ?2)");
        remove_ = prepare("DELETE FROM records WHERE id = ?1");
        // Needs the tables created above. A box whose setup stopped before its "format" entry was
        // written still counts as new.
        isNew_ = !meta("format").has_value();
    } catch (...) {
        // The destructor does not run when a constructor throws. Statements go first, since
        // sqlite3_close() refuses while one is left; null ones are ignored.
        sqlite3_finalize(insert_);
        sqlite3_finalize(remove_);
        sqlite3_close(db_);
        throw;
    }
}

BoxFile::~BoxFile() {
    sqlite3_finalize(insert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

void BoxFile::fail(const QString& what, sqlite3_stmt* statementToReset) const {
    QString reason = QString::fromUtf8(sqlite3_errmsg(db_));
    const int code = sqlite3_errcode(db_) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        reason += QStringLiteral(" (the file is in use by another process)");
    if (statementToReset) {
        sqlite3_reset(statementToReset);
        sqlite3_clear_bindings(statementToReset);
    }
    const QString message =
        QStringLiteral("box \"%1\": %2 failed on %3: %4").arg(boxName_, what, path_, reason);
    // Only these codes say that the content itself is bad. HiveService moves a box aside on
    // BoxDamagedError, so a busy file or a full disk must not raise it.
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
        throw BoxDamagedError(message);
    throw BoxStoreError(message);
}

void BoxFile::execute(const char* sql) const {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QString::fromLatin1(sql).section(QLatin1Char(' '), 0, 1));
}

sqlite3_stmt* BoxFile::prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
        fail(QStringLiteral("preparing a statement"));
    return statement;
}

// A database that holds tables of its own but no box is some other program's file.
void BoxFile::checkIsBoxFile() const {
    // Counts only foreign tables, so an empty database and a box both give 0; a file with records,
    // box_meta and users gives 1 and is refused.
    sqlite3_stmt* raw = prepare(
        "SELECT count(*) FROM sqlite_schema WHERE type = 'table' "
        "AND name NOT IN ('records', 'box_meta')");
    Statement statement(raw);
    if (sqlite3_step(raw) != SQLITE_ROW)
        fail(QStringLiteral("reading the schema"));
    if (sqlite3_column_int(raw, 0) != 0)
        throw BoxDamagedError(
            QStringLiteral("box \"%1\": %2 is a database of another kind").arg(boxName_, path_));
}

std::vector<BoxRow> BoxFile::readAll() const {
    Statement statement(prepare("SELECT id, value FROM records"));
    std::vector<BoxRow> rows;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back({blobColumn(statement.get(), 0), blobColumn(statement.get(), 1)});
    // The loop also ends on an error, and a partial list must not pass for the whole box.
    if (step != SQLITE_DONE)
        fail(QStringLiteral("reading the records"));
    return rows;
}

std::optional<QByteArray> BoxFile::meta(const char* name) const {
    Statement statement(prepare("SELECT value FROM box_meta WHERE name = ?1"));
    sqlite3_bind_text(statement.get(), 1, name, -1, SQLITE_STATIC);
    const int step = sqlite3_step(statement.get());
    if (step == SQLITE_ROW)
        return blobColumn(statement.get(), 0);
    if (step != SQLITE_DONE)
        fail(QStringLiteral("reading the box description"));
    return std::nullopt;
}

void BoxFile::writeMeta(const std::vector<std::pair<const char*, QByteArray>>& entries) {
    Statement statement(prepare("INSERT OR REPLACE INTO box_meta (name, value) VALUES (?1, ?2)"));
    execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [name, value] : entries) {
            sqlite3_bind_text(statement.get(), 1, name, -1, SQLITE_STATIC);
            bindBlob(statement.get(), 2, value);
            if (sqlite3_step(statement.get()) != SQLITE_DONE)
                fail(QStringLiteral("writing the box description"), statement.get());
            sqlite3_reset(statement.get());
        }
        execute("COMMIT");
    } catch (...) {
        // SQLite ends the transaction itself on some errors, such as a full disk; autocommit is
        // then on again and there is nothing to roll back. The result is ignored so that the first
        // error is the one rethrown.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    isNew_ = false;
}

// Removals run before puts, and a later put replaces an earlier one: removing a and putting a=1,
// then a=2, leaves a=2. Removing an id that is not stored is no error.
void BoxFile::write(const std::vector<BoxRow>& puts, const std::vector<QByteArray>& removals,
                    bool removeAllFirst) {
    auto run = [this](sqlite3_stmt* statement, const QString& what) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            fail(what, statement);
        sqlite3_reset(statement);
        // These statements outlive the call, while their bindings point into the caller's rows;
        // fail() clears them on the error path.
        sqlite3_clear_bindings(statement);
    };
    execute("BEGIN IMMEDIATE");
    try {
        if (removeAllFirst)
            execute("DELETE FROM records");
        for (const QByteArray& id : removals) {
            bindBlob(remove_, 1, id);
            run(remove_, QStringLiteral("removing a record"));
        }
        for (const BoxRow& row : puts) {
            bindBlob(insert_, 1, row.id);
            bindBlob(insert_, 2, row.value);
            run(insert_, QStringLiteral("writing a record"));
        }
        execute("COMMIT");
    } catch (...) {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
