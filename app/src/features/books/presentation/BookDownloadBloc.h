#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "core/bloc/Bloc.h"
#include "features/books/presentation/BookDownloadEvent.h"
#include "features/books/presentation/BookDownloadState.h"
#include "features/books/presentation/BookTransfers.h"

class FileService;

// The download button of one e-book on the book page. The download itself belongs to the
// program's downloads service, which outlives the page: pressing starts it or joins the one
// that runs, and a button made while it runs (the page opened again) shows its progress. The
// book counts as downloaded exactly when its file is at its path in the books folder.
class BookDownloadBloc : public BLOC_BASE(BookDownloadEvent, BookDownloadState) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 bookId READ bookId WRITE setBookId NOTIFY bookIdChanged)
    Q_PROPERTY(BookTransfers* transfers READ transfers WRITE setTransfers NOTIFY transfersChanged)
    Q_PROPERTY(QString bookPath READ bookPath NOTIFY bookIdChanged)
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(double percent READ percent NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QString networkName READ networkName NOTIFY stateChanged)

public:
    // Receives the text of a failure worth a report (a book file that could not be deleted).
    using ErrorReporter = std::function<void(const QString& error)>;

    BookDownloadBloc(BookTransfers& transfers, FileService& files, ErrorReporter reporter,
                     QObject* parent = nullptr);
    // The button's machine over the registry's file service; failures are reported to the
    // registry's error reporter. The screen gives it the downloads service.
    explicit BookDownloadBloc(QObject* parent = nullptr);

    qint64 bookId() const { return bookId_; }
    void setBookId(qint64 id);
    BookTransfers* transfers() const { return transfers_; }
    void setTransfers(BookTransfers* transfers);
    QString bookPath() const;
    SubmissionStatus status() const { return state().status; }
    double percent() const { return state().percent; }
    QString error() const { return state().error; }
    QString networkName() const { return getName(state().networkType); }

    Q_INVOKABLE void checkDownloadedFile();
    // onError receives the failure's message.
    Q_INVOKABLE void download(const QJSValue& onSuccess, const QJSValue& onError);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void deleteBookFile();

    static inline const QString kReportSource = QStringLiteral("book_download_bloc");

signals:
    void bookIdChanged();
    void transfersChanged();

protected:
    QCoro::Task<> onEvent(BookDownloadEvent event) override;

private:
    // The callbacks of one press, run when the download ends.
    struct Waiting {
        std::function<void()> onSuccess;
        std::function<void(const QString&)> onError;
    };

    BookDownloadBloc(FileService& files, ErrorReporter reporter, QObject* parent);

    void checkFile(qint64 bookId);
    void start(book_download_event::GetData event);
    void show(const BookTransfers::Progress& progress);
    void ended(const book_download_event::TransferEnded& event);
    void cancelled(qint64 bookId);
    void deleteFile(qint64 bookId);
    void fail(const QString& message);

    QPointer<BookTransfers> transfers_;
    FileService& files_;
    ErrorReporter reporter_;
    qint64 bookId_ = -1;
    // The book whose download the button shows: the one it last looked for or pressed for.
    qint64 followed_ = -1;
    std::vector<Waiting> waiting_;
};
