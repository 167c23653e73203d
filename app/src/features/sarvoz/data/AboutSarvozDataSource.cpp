/*
 * Puts an SQLite file in place on disk and reads one table from it. openDatabase() finds the path,
 * copies the asset if no file is there and opens the connection, which db_ then holds until the
 * destructor closes it. getAboutList() works on that connection, so openDatabase() must have
 * succeeded first. After a failed attempt db_ is still null, so openDatabase() can be called
 * again.
 */
#include "features/sarvoz/data/AboutSarvozDataSource.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "features/sarvoz/domain/AboutSarvozError.h"
#include "utils/FileService.h"

namespace {

// Finalizes the statement on every way out of getAboutList(), including a throw in the middle of
// the rows.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

QString columnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its byte count, because this call may convert the value to UTF-8
    // and the count must be of the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(row, column)) : QString();
}

// Fills the field the column is named after; other columns are ignored.
void readColumn(sqlite3_stmt* row, int column, AboutSarvozModel& model) {
    // A null column leaves the model's default in place.
    if (sqlite3_column_type(row, column) == SQLITE_NULL)
        return;
    // SELECT * promises no column order, so columns are matched by name and not by position.
    const QByteArray name(sqlite3_column_name(row, column));
    if (name == "id")
        model.id = sqlite3_column_int64(row, column);
    else if (name == "title")
        model.title = columnText(row, column);
    else if (name == "text")
        model.text = columnText(row, column);
    else if (name == "title_ru")
        model.titleRu = columnText(row, column);
    else if (name == "text_ru")
        model.textRu = columnText(row, column);
}

}  // namespace

AboutSarvozDataSource::AboutSarvozDataSource(QString assetPath, FolderProvider supportFolder)
    : assetPath_(std::move(assetPath)), supportFolder_(std::move(supportFolder)) {
    // Calling an empty std::function throws std::bad_function_call, so databasePath() needs a
    // provider to be set here.
    if (!supportFolder_)
        supportFolder_ = [] { return FileService::instance().supportDirectory(); };
}

AboutSarvozDataSource::~AboutSarvozDataSource() {
    close();
}

QString AboutSarvozDataSource::databasePath() const {
    const QString folder = supportFolder_();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(kFileName);
}

// A throw in this coroutine is stored in the task and reaches the caller when the task is awaited.
QCoro::Task<> AboutSarvozDataSource::openDatabase() {
    // A second open would overwrite db_ and leak the first connection.
    if (db_ != nullptr)
        co_return;
    const QString path = databasePath();
    if (path.isEmpty())
        throw AboutSarvozError(QStringLiteral("the support folder is not known"));
    copyAssetWhenAbsent(path);
    open(path);
}

void AboutSarvozDataSource::copyAssetWhenAbsent(const QString& path) const {
    if (QFileInfo::exists(path))
        return;
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        throw AboutSarvozError(QStringLiteral("cannot create the folder of ") + path);
    // Copied under a temporary name and renamed, so an interrupted copy never leaves a half
    // database that would be kept for good.
    const QString partial = path + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a partial file left by an interrupted run would make
    // every later copy fail.
    QFile::remove(partial);
    if (!QFile::copy(assetPath_, partial))
        throw AboutSarvozError(QStringLiteral("cannot copy the about database to ") + path);
    // An asset is read-only; the copy belongs to the user.
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw AboutSarvozError(QStringLiteral("cannot move the about database to ") + path);
    }
}

void AboutSarvozDataSource::open(const QString& path) {
    sqlite3* db = nullptr;
    const int result =
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the close; without a handle the result code gives the
        // text.
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(result));
        sqlite3_close(db);
        throw AboutSarvozError(QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    // Set only on success, since a non-null db_ is what the other methods take as open.
    db_ = db;
}

void AboutSarvozDataSource::close() {
    // Closing a null handle does nothing, so this also suits an object that was never opened.
    sqlite3_close(db_);
    db_ = nullptr;
}

QList<AboutSarvozModel> AboutSarvozDataSource::getAboutList() const {
    if (db_ == nullptr)
        throw AboutSarvozError(QStringLiteral("the about database is not open"));
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT * FROM sarvoz", -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        throw AboutSarvozError(QString::fromUtf8(sqlite3_errmsg(db_)));
    }
    Statement statement(raw);
    QList<AboutSarvozModel> list;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        AboutSarvozModel model;
        for (int column = 0; column < sqlite3_column_count(raw); ++column)
            readColumn(raw, column, model);
        list.append(model);
    }
    // The loop also ends on an error, and then the rows read so far are dropped instead of being
    // returned as a complete list.
    if (step != SQLITE_DONE)
        throw AboutSarvozError(QString::fromUtf8(sqlite3_errmsg(db_)));
    return list;
}
