#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QString>
#include <functional>

#include "core/bloc/Bloc.h"
#include "features/books/presentation/BookDownloadEvent.h"
#include "features/books/presentation/BookDownloadState.h"

class ApiService;
class BookRepository;
class FileService;

// The download of one e-book's content file, owned by the book page's download button. The
// book counts as downloaded exactly when its file is at its path in the books folder; the
// transfer streams into a temporary file that takes that path only once it is whole, so a
// failed or cut-off transfer leaves no book file.
class BookDownloadBloc : public BLOC_BASE(BookDownloadEvent, BookDownloadState) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 bookId READ bookId WRITE setBookId NOTIFY bookIdChanged)
    Q_PROPERTY(QString bookPath READ bookPath NOTIFY bookIdChanged)
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(double percent READ percent NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QString networkName READ networkName NOTIFY stateChanged)

public:
    // Receives the text of a failure worth a report (a book file that could not be deleted).
    using ErrorReporter = std::function<void(const QString& error)>;

    BookDownloadBloc(BookRepository& repository, ApiService& api, FileService& files,
                     ErrorReporter reporter, QObject* parent = nullptr);
    // The button's machine over the registry's services; failures are reported to the
    // registry's error reporter.
    explicit BookDownloadBloc(QObject* parent = nullptr);

    qint64 bookId() const { return bookId_; }
    void setBookId(qint64 id);
    QString bookPath() const;
    SubmissionStatus status() const { return state().status; }
    double percent() const { return state().percent; }
    QString error() const { return state().error; }
    QString networkName() const { return getName(state().networkType); }

    Q_INVOKABLE void checkDownloadedFile();
    // onError receives the failure's message.
    Q_INVOKABLE void download(const QJSValue& onSuccess, const QJSValue& onError);
    Q_INVOKABLE void deleteBookFile();

    static inline const QString kReportSource = QStringLiteral("book_download_bloc");

signals:
    void bookIdChanged();

protected:
    QCoro::Task<> onEvent(BookDownloadEvent event) override;

private:
    QCoro::Task<> getData(book_download_event::GetData event);
    QCoro::Task<> downloadStarted(book_download_event::DownloadStarted event);
    void percentChanged(double percent);
    void deleteFile(qint64 bookId);
    void fail(const QString& message, const std::function<void(const QString&)>& onError);

    BookRepository& repository_;
    ApiService& api_;
    FileService& files_;
    ErrorReporter reporter_;
    qint64 bookId_ = -1;
};
