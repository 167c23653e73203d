#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "features/books/presentation/BookListModel.h"
#include "features/shop/presentation/ShoppingEvent.h"
#include "features/shop/presentation/ShoppingState.h"

class BookLocalDataSource;
class BookRepository;

// The shop list, and the component that fetches the catalogue at start and after every change
// of the signed-in user. A failed fetch keeps the cached list; the shop has no failure state.
class ShoppingBloc : public BLOC_BASE(ShoppingEvent, ShoppingState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(BookListModel* list READ list CONSTANT)
    Q_PROPERTY(QString search READ search NOTIFY stateChanged)
    Q_PROPERTY(int sortingType READ sortingType NOTIFY stateChanged)  // -1: none chosen
    Q_PROPERTY(bool isAscending READ isAscending NOTIFY stateChanged)
    Q_PROPERTY(int bookType READ bookType NOTIFY stateChanged)
    // Of the last catalogue fetch; a failure never replaces the cached list.
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static ShoppingBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<ShoppingBloc>(engine);
    }

    static constexpr int kPageSize = 16;

    ShoppingBloc(BookRepository& repository, BookLocalDataSource& store, QObject* parent = nullptr);

    BookListModel* list() { return &list_; }
    QString search() const { return state().search; }
    int sortingType() const { return sortingTypeToInt(state().sortingType); }
    bool isAscending() const { return state().isAscending; }
    int bookType() const { return static_cast<int>(state().bookType); }
    SubmissionStatus status() const { return state().status; }

    Q_INVOKABLE void start(bool onlyIfEmpty) { add(shopping_event::Started{onlyIfEmpty}); }
    Q_INVOKABLE void getPagination() { add(shopping_event::GetPagination{1}); }
    Q_INVOKABLE void selectSorting(int sortingType);
    Q_INVOKABLE void searchFor(const QString& text) { add(shopping_event::Search{text}); }
    // The two choices of the shop page: "nav.books" toggles between e-books and all types;
    // "nav.audios" chooses audiobooks, and pressed again returns to all types.
    Q_INVOKABLE void pressBooks();
    Q_INVOKABLE void pressAudios();

protected:
    QCoro::Task<> onEvent(ShoppingEvent event) override;

private:
    QCoro::Task<> started(bool onlyIfEmpty);
    PaginationEntity<BookEntity> compute(BookType bookType, const QString& search) const;
    void emitList(PaginationEntity<BookEntity> page);
    void emitStatus(SubmissionStatus status);

    BookRepository& repository_;
    BookLocalDataSource& store_;
    BookListModel list_;
};
