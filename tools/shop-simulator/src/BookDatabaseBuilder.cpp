/*
 * Writes an e-book's pages and table of contents into a fresh SQLite file within a single
 * transaction. build opens the database, creates the tables and walks the chapters once, inserting
 * a section row and then that chapter's pages through two reused prepared statements. All page
 * text of a book comes from one random stream in page order, so an added or removed draw changes
 * the text that follows it. Failures pass through check as exceptions, and the smart pointers then
 * release statements and connection.
 */
#include "BookDatabaseBuilder.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "Random.h"
#include "TextComposer.h"

namespace {

constexpr std::uint64_t kPageSalt = 31;

const char* kSchema =
    "CREATE TABLE content (book_id INTEGER, page_id INTEGER, text TEXT);"
    "CREATE TABLE section (_id INTEGER PRIMARY KEY, pageNumber INTEGER, startIndex INTEGER, "
    "name TEXT);"
    "CREATE TABLE bookmark (_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, pageNumber "
    "INTEGER);"
    "CREATE TABLE page_data (id INTEGER, page_index INTEGER, scroll_position INTEGER);";

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Inserts end with SQLITE_DONE rather than SQLITE_OK, so success has several codes. The message
// comes from the connection's latest call, so check must run before any other call on db.
void check(sqlite3* db, int code, const char* what) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
    }
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), sql);
    return Statement(statement, &sqlite3_finalize);
}

// SQLITE_TRANSIENT makes SQLite copy the text. That is needed because build passes the temporary
// result of pageHtml, which is gone before the statement is stepped.
void bindText(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& text) {
    check(db,
          sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT),
          "bind");
}

// A stepped statement refuses new bindings until it is reset. Clearing them as well keeps one
// row's values from carrying over into the next.
void runAndReset(sqlite3* db, sqlite3_stmt* statement) {
    check(db, sqlite3_step(statement), "insert");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

std::string pageHtml(TextScript script, Random& random, const std::string* heading) {
    std::string html;
    if (heading)
        html += "<h2>" + *heading + "</h2>";
    // About 1,800 characters: the text of a printed page.
    const int paragraphs = random.between(5, 7);
    // -1 matches no paragraph index, so about four pages in five have no Arabic passage. Otherwise
    // the passage goes in front of the paragraph with that index.
    const int arabicAt = random.chance(20) ? random.between(0, paragraphs - 1) : -1;
    for (int i = 0; i < paragraphs; ++i) {
        if (i == arabicAt) {
            html += "<p style=\"text-align:center\"><carabic>" +
                    TextComposer::arabicPassage(random) + "</carabic></p>";
        }
        html += "<p>" + TextComposer::paragraph(script, random, random.between(4, 7));
        if (random.chance(8))
            html += "<sub>*</sub>";
        html += "</p>";
    }
    return html;
}

}  // namespace

void BookDatabaseBuilder::build(const std::filesystem::path& path, std::uint64_t seed,
                                const MediaItem& item, const std::vector<Chapter>& chapters) {
    // The schema uses plain CREATE TABLE, which fails on existing tables. Removing a file that
    // does not exist is no error.
    std::filesystem::remove(path);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open(path.c_str(), &raw);
    // The handle is owned before the result is checked, because a failed open usually still yields
    // a handle that must be closed and that holds the error message.
    Database db(raw, &sqlite3_close);
    check(db.get(), opened, "open");
    check(db.get(), sqlite3_exec(db.get(), "BEGIN;", nullptr, nullptr, nullptr), "begin");
    check(db.get(), sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr), "schema");

    Statement page =
        prepare(db.get(), "INSERT INTO content (book_id, page_id, text) VALUES (?, ?, ?)");
    Statement section = prepare(
        db.get(), "INSERT INTO section (_id, pageNumber, startIndex, name) VALUES (?, ?, ?, ?)");
    Random random = Random::forKey(seed, static_cast<std::uint64_t>(item.id), kPageSalt);
    int pageIndex = 0;
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        sqlite3_bind_int64(section.get(), 1, static_cast<sqlite3_int64>(chapter + 1));
        // The section's page number counts from 0 while page ids count from 1. If the first
        // chapter has 10 pages, the second gets pageNumber 10 and its first page has page_id 11.
        sqlite3_bind_int(section.get(), 2, pageIndex);
        sqlite3_bind_int(section.get(), 3, 0);
        bindText(db.get(), section.get(), 4, chapters[chapter].name);
        runAndReset(db.get(), section.get());

        for (int i = 0; i < chapters[chapter].pages; ++i, ++pageIndex) {
            sqlite3_bind_int64(page.get(), 1, item.id);
            sqlite3_bind_int(page.get(), 2, pageIndex + 1);  // page ids count from 1
            bindText(db.get(), page.get(), 3,
                     pageHtml(item.script, random, i == 0 ? &chapters[chapter].name : nullptr));
            runAndReset(db.get(), page.get());
        }
    }
    // This reset belongs to the smart pointer and finalizes the statement, unlike sqlite3_reset in
    // runAndReset.
    page.reset();
    section.reset();
    check(db.get(), sqlite3_exec(db.get(), "COMMIT;", nullptr, nullptr, nullptr), "commit");
}
