#pragma once

#include <QString>
#include <functional>
#include <variant>

#include "features/books/presentation/BookTransfers.h"

namespace book_download_event {

// Success at once when the book's file is present; otherwise a running download of the book,
// if any, is shown.
struct CheckDownloadedFile {
    qint64 bookId = -1;
};
// Starts the book's download, or joins the one that runs. The callbacks run when it ends
// (saved or failed; a cancelled download runs neither).
struct GetData {
    qint64 bookId = -1;
    std::function<void()> onSuccess;
    std::function<void(const QString&)> onError;
};
// How the book's running download stands (sent by the downloads service).
struct TransferProgressed {
    qint64 bookId = -1;
    BookTransfers::Progress progress;
};
// The book's download has ended (sent by the downloads service).
struct TransferEnded {
    qint64 bookId = -1;
    BookTransfers::Outcome outcome = BookTransfers::Outcome::failed;
    QString message;
};
// Stops the book's running download; the button starts over.
struct DownloadCancelled {
    qint64 bookId = -1;
};
// Deletes the book's file and returns to the initial state.
struct BookFileDeleted {
    qint64 bookId = -1;
};

}  // namespace book_download_event

using BookDownloadEvent =
    std::variant<book_download_event::CheckDownloadedFile, book_download_event::GetData,
                 book_download_event::TransferProgressed, book_download_event::TransferEnded,
                 book_download_event::DownloadCancelled, book_download_event::BookFileDeleted>;
