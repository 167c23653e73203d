#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include "TempFolder.h"
#include "utils/SqliteDatabase.h"
#include "utils/SqliteStatement.h"

namespace reading_test {

struct Section {
    qint64 pageNumber;
    QString name;
};

// Which of the delivered tables a written book file has.
struct Layout {
    bool section = true;
    bool bookmark = true;
};

// Writes small book files as the shop delivers them: "content" and "section" filled, an
// empty "bookmark" table, no "page_data" (the reader adds it).
class BookFiles {
public:
    QString write(const QString& name, const QStringList& pages,
                  const QList<Section>& sections = {}, Layout layout = {}) {
        const QString path = folder.filePath(name);
        SqliteDatabase db(path, SqliteDatabase::Mode::readWriteCreate);
        db.execute("CREATE TABLE content (book_id INTEGER, page_id INTEGER, text TEXT)");
        if (layout.section) {
            db.execute(
                "CREATE TABLE section (_id INTEGER PRIMARY KEY, pageNumber INTEGER, startIndex "
                "INTEGER, name TEXT)");
        }
        if (layout.bookmark) {
            db.execute(
                "CREATE TABLE bookmark (_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
                "pageNumber INTEGER)");
        }
        SqliteStatement page =
            db.prepare("INSERT INTO content (book_id, page_id, text) VALUES (1, ?, ?)");
        for (qsizetype i = 0; i < pages.size(); ++i) {
            page.bind(1, i + 1);
            page.bind(2, pages[i]);
            page.run();
            page.reset();
        }
        if (layout.section) {
            SqliteStatement section =
                db.prepare("INSERT INTO section (pageNumber, startIndex, name) VALUES (?, 0, ?)");
            for (const Section& entry : sections) {
                section.bind(1, entry.pageNumber);
                section.bind(2, entry.name);
                section.run();
                section.reset();
            }
        }
        return path;
    }

    // Runs SQL on a written file (to spoil it in a particular way).
    void alter(const QString& path, const char* sql) {
        SqliteDatabase db(path, SqliteDatabase::Mode::readWrite);
        db.execute(sql);
    }

    // Moves a written file into a folder of its own and makes both read-only (file 0444, folder
    // 0555), as a book copied from a read-only medium. The folder is writable again when the
    // files go.
    QString lock(const QString& path) {
        const QString locked = folder.filePath(QStringLiteral("locked-%1").arg(++lockedCount_));
        QDir().mkpath(locked);
        const QString moved = QDir(locked).filePath(QFileInfo(path).fileName());
        QFile::rename(path, moved);
        QFile::setPermissions(moved, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(locked, kReadOnlyFolder);
        lockedFolders_.append(locked);
        return moved;
    }

    ~BookFiles() {
        for (const QString& locked : lockedFolders_)
            QFile::setPermissions(locked, kReadOnlyFolder | QFile::WriteOwner);
    }

    TempFolder folder;

private:
    static constexpr QFile::Permissions kReadOnlyFolder{QFile::ReadOwner | QFile::ExeOwner |
                                                        QFile::ReadGroup | QFile::ExeGroup |
                                                        QFile::ReadOther | QFile::ExeOther};
    QStringList lockedFolders_;
    int lockedCount_ = 0;
};

}  // namespace reading_test
