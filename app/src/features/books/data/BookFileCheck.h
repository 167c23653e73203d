#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

// Whether a downloaded file is an e-book the reader can open: an SQLite database that passes
// SQLite's quick check, with the tables the reader reads. The file is opened read-only and
// left as it was. What a file server sent in place of a book (a captive portal's HTML page, a
// body cut short) fails here rather than in the reader.
class BookFileCheck {
public:
    // The tables the reader reads and does not make itself (a missing bookmark table only means
    // a book without bookmarks).
    static inline const QStringList kReaderTables{QStringLiteral("content"),
                                                  QStringLiteral("section")};

    // Nothing when the file is a book; otherwise why it is not (for the log).
    static std::optional<QString> problem(const QString& path);
    // The same on a pool thread: checking a long book reads all of it.
    static QCoro::Task<std::optional<QString>> problemAside(QString path);
};
