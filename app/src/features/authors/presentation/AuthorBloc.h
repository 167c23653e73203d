#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

#include "core/bloc/Bloc.h"
#include "features/authors/presentation/AuthorEvent.h"
#include "features/authors/presentation/AuthorState.h"
#include "features/books/presentation/BookListModel.h"

class AuthorLocalDataSource;
class AuthorRepository;
class BookLocalDataSource;

// The authors page: the stored author list at once, then the server's list in the
// background. Author 14 is always shown last.
class AuthorBloc : public BLOC_BASE(AuthorEvent, AuthorState) {
    Q_OBJECT
    QML_ELEMENT
    // Names in the interface script: announced again when the interface language changes.
    Q_PROPERTY(QVariantList authors READ authors NOTIFY textsChanged)
    Q_PROPERTY(QVariantMap author READ author NOTIFY textsChanged)
    Q_PROPERTY(BookListModel* books READ books CONSTANT)
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)

public:
    static constexpr qint64 kLastAuthorId = 14;

    AuthorBloc(AuthorRepository& repository, AuthorLocalDataSource& local,
               BookLocalDataSource& books, QObject* parent = nullptr);
    // Takes the catalogue store from the registry.
    AuthorBloc(AuthorRepository& repository, AuthorLocalDataSource& local,
               QObject* parent = nullptr);
    // The authors page's machine over the registry's author repository and stores.
    explicit AuthorBloc(QObject* parent = nullptr);

    QVariantList authors() const;
    QVariantMap author() const { return toVariantMap(state().author); }
    BookListModel* books() { return &books_; }
    SubmissionStatus status() const { return state().status; }
    QString error() const { return state().error; }

    // Loads the list; after a failure, the page's retry asks the server again.
    Q_INVOKABLE void start() { add(author_event::Started{}); }
    Q_INVOKABLE void selectAuthor(qint64 id);
    Q_INVOKABLE void searchFor(const QString& text) { add(author_event::Search{text}); }

    // Author 14, when present, moved to the end.
    static QList<AuthorEntity> withLastAuthorAtEnd(QList<AuthorEntity> authors);
    static QVariantMap toVariantMap(const AuthorEntity& author);

signals:
    void textsChanged();

protected:
    QCoro::Task<> onEvent(AuthorEvent event) override;

private:
    QCoro::Task<> started();
    void emitAuthors(QList<AuthorEntity> authors);

    AuthorRepository& repository_;
    AuthorLocalDataSource& local_;
    BookLocalDataSource& catalogue_;
    BookListModel books_;
};
