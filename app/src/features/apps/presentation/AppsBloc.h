#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "core/bloc/Bloc.h"
#include "features/apps/presentation/AppsEvent.h"
#include "features/apps/presentation/AppsState.h"
#include "features/books/presentation/BookListModel.h"

class BookLocalDataSource;
class BookRepository;

// The applications page: the owned applications from the local catalogue at once, then the
// shop's applications merged into it and the list read again. A failed refresh keeps the
// stored list and shows no message. Like every open list, it follows the catalogue's changes
// (a sign-in or sign-out refetch, a purchase).
class AppsBloc : public BLOC_BASE(AppsEvent, AppsState) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BookListModel* apps READ apps CONSTANT)
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)
    // Until the server refresh has ended; the page shows placeholders while nothing is listed.
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)

public:
    static constexpr int kPageSize = 16;
    static inline const QString kAppType = QStringLiteral("app");

    AppsBloc(BookRepository& repository, BookLocalDataSource& store, QObject* parent = nullptr);
    // The page's machine over the registry's book repository and catalogue store.
    explicit AppsBloc(QObject* parent = nullptr);

    BookListModel* apps() { return &apps_; }
    SubmissionStatus status() const { return state().status; }
    bool loading() const { return status() == SubmissionStatus::initial || isInProgress(status()); }

    Q_INVOKABLE void start() { add(apps_event::Started{}); }

protected:
    QCoro::Task<> onEvent(AppsEvent event) override;

private:
    QCoro::Task<> started();
    QCoro::Task<bool> refresh();
    QList<BookEntity> ownedApps() const;
    void emitList(SubmissionStatus status);

    BookRepository& repository_;
    BookLocalDataSource& store_;
    BookListModel apps_;
};
