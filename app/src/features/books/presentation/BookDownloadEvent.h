#pragma once

#include <QString>
#include <functional>
#include <variant>

#include "features/books/data/BookItemModel.h"

namespace book_download_event {

// Success at once when the book's file is present; nothing otherwise.
struct CheckDownloadedFile {
    qint64 bookId = -1;
};
// Asks the shop where the file is, then downloads it.
struct GetData {
    qint64 bookId = -1;
    std::function<void()> onSuccess;
    std::function<void(const QString&)> onError;
};
// Downloads the file from the record's TAS-IX address when its flag says so, else from its
// internet address.
struct DownloadStarted {
    qint64 bookId = -1;
    BookItemModel record;
    std::function<void()> onSuccess;
    std::function<void(const QString&)> onError;
};
struct PercentChanged {
    double percent = 0.0;
};
// Deletes the book's file and returns to the initial state.
struct BookFileDeleted {
    qint64 bookId = -1;
};

}  // namespace book_download_event

using BookDownloadEvent =
    std::variant<book_download_event::CheckDownloadedFile, book_download_event::GetData,
                 book_download_event::DownloadStarted, book_download_event::PercentChanged,
                 book_download_event::BookFileDeleted>;
