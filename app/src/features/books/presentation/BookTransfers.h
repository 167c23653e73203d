#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "core/qml/EngineObjects.h"
#include "features/common/domain/NetworkType.h"

class ApiService;
class BookItemModel;
class BookRepository;
class FileService;
class TransferCancel;

// The e-book downloads of the whole program, at most one per book. A request for a book whose
// download runs joins it, and a download goes on when the page that started it closes, so a
// page opened again shows how far it has got. The file streams into a temporary name and takes
// the book's name only once it has arrived whole and opens as a book; anything else is deleted.
class BookTransfers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // How a running download stands.
    struct Progress {
        double percent = 0.0;  // 0 until the size is known and bytes arrive; never above 100
        NetworkType networkType = NetworkType::tasIx;

        bool operator==(const Progress&) const = default;
    };
    enum class Outcome { saved, failed, cancelled };
    Q_ENUM(Outcome)

    // The instance the application root gives the screens of `engine`.
    static BookTransfers* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<BookTransfers>(engine);
    }

    BookTransfers(BookRepository& repository, ApiService& api, FileService& files,
                  QObject* parent = nullptr);
    ~BookTransfers() override;

    // Starts the book's download unless one runs already.
    void start(qint64 bookId);
    // Stops the book's download; its temporary file is deleted.
    void cancel(qint64 bookId);
    // Nothing when no download of the book runs.
    std::optional<Progress> progress(qint64 bookId) const;

signals:
    void progressed(qint64 bookId);
    // A download has ended: saved (the book's file is in place), failed (message says why, in
    // the interface's language) or cancelled.
    void ended(qint64 bookId, BookTransfers::Outcome outcome, const QString& message);

private:
    struct Running;

    QCoro::Task<> run(qint64 bookId, std::shared_ptr<Running> running);
    // The record's file under a temporary name, checked, then under the book's name.
    QCoro::Task<std::optional<QString>> fetch(qint64 bookId, std::shared_ptr<Running> running,
                                              BookItemModel record);
    void report(qint64 bookId, Running& running, qint64 received, qint64 total);
    void finish(qint64 bookId, const std::shared_ptr<Running>& running, Outcome outcome,
                const QString& message = QString());

    BookRepository& repository_;
    ApiService& api_;
    FileService& files_;
    std::map<qint64, std::shared_ptr<Running>> running_;
    int nextTemporary_ = 0;
};
