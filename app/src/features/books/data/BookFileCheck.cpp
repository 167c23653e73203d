/*
 * Judges whether a file is a usable book database, giving nothing for a good one and a reason for
 * a bad one. problem() opens it, runs the quick check, then looks for the reader's tables; the
 * first step that fails ends the work. problemAside() runs the same steps on the global thread
 * pool and hands the result back through shared state. The connection is opened, used and closed
 * within one call, so it stays on one thread, as opening without a mutex requires.
 */
#include "features/books/data/BookFileCheck.h"

#include <sqlite3.h>

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
#include <memory>

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

// SQLite keeps only the latest error of a connection, so this has to be read before another call
// on it.
QString lastError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The first column of every row of a statement that takes no values; nothing when it fails.
std::optional<QStringList> column(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    QStringList values;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        values.append(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    }
    // Reached on both outcomes, so the statement is freed before the code is judged. A failed
    // prepare leaves it null, with nothing to free.
    sqlite3_finalize(statement);
    // Rows end with SQLITE_DONE; another code means the reading broke off, so the values gathered
    // so far are dropped.
    if (code != SQLITE_DONE)
        return std::nullopt;
    return values;
}

}  // namespace

std::optional<QString> BookFileCheck::problem(const QString& path) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &opened,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands back a connection even when opening fails, so it is owned before the
    // code is tested. It is null only when memory ran out, and unique_ptr then skips the close.
    Connection db(opened, &sqlite3_close_v2);
    if (code != SQLITE_OK)
        return QStringLiteral("cannot open: %1").arg(db ? lastError(db.get()) : QString());
    // Reads every page: a file cut short or not a database at all fails here.
    const auto check = column(db.get(), "PRAGMA quick_check");
    if (!check)
        return QStringLiteral("quick check failed: %1").arg(lastError(db.get()));
    // A sound file gives the single row "ok"; otherwise the rows describe the damage, and the
    // first three go into the text.
    if (*check != QStringList{QStringLiteral("ok")})
        return QStringLiteral("damaged: %1").arg(check->mid(0, 3).join(QStringLiteral("; ")));
    const auto tables = column(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables)
        return QStringLiteral("cannot list the tables: %1").arg(lastError(db.get()));
    const QSet<QString> present(tables->cbegin(), tables->cend());
    QStringList missing;
    for (const QString& table : kReaderTables) {
        if (!present.contains(table))
            missing.append(table);
    }
    if (!missing.isEmpty())
        return QStringLiteral("missing tables: %1").arg(missing.join(QStringLiteral(", ")));
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> BookFileCheck::problemAside(QString path) {
    // Shared by the coroutine and the pool task, so it lasts until both are done with it, even if
    // the coroutine is destroyed while waiting. The task writes the result before finish(), and
    // the coroutine reads it only after that.
    struct Checking {
        std::optional<QString> problem;
        QPromise<void> done;
    };
    auto checking = std::make_shared<Checking>();
    QFuture<void> done = checking->done.future();
    checking->done.start();
    QThreadPool::globalInstance()->start([checking, path] {
        checking->problem = problem(path);
        checking->done.finish();
    });
    co_await done;
    co_return checking->problem;
}
