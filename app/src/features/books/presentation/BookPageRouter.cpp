/*
 * Turns a request for a title into signals that open or close its page, waiting for the list
 * machine to publish the selection first. buy() runs the payment check and, on success, leads back
 * through open().
 */
#include "features/books/presentation/BookPageRouter.h"

#include "features/books/presentation/BookBloc.h"
#include "features/common/presentation/AppSnackBar.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "utils/Localization.h"

BookPageRouter::BookPageRouter(BookBloc& books, PaymentsBloc& payments, QObject* parent)
    : QObject(parent), books_(&books), payments_(&payments) {}

void BookPageRouter::open(qint64 bookId) {
    if (!books_)
        return;
    // A newer request replaces the one still waiting, so only the last title opens.
    if (pendingListener_ >= 0)
        books_->unlisten(pendingListener_);
    pendingListener_ = -1;
    if (books_->state().book.id == bookId) {
        // Read again from the store (a purchase changes the record); the page follows.
        books_->selectBook(bookId);
        emit openRequested();
        return;
    }
    // The selection is an event of the machine; the page opens once it is published.
    pendingListener_ = books_->listen([this, bookId](const BookState&, const BookState& current) {
        if (current.book.id != bookId)
            return;
        books_->unlisten(std::exchange(pendingListener_, -1));
        emit openRequested();
    });
    books_->selectBook(bookId);
}

void BookPageRouter::buy(qint64 bookId) {
    if (!payments_ || checking_.contains(bookId))
        return;
    // The check may outlast the router, so the callbacks test this pointer before using it.
    QPointer<BookPageRouter> self(this);
    const bool started = payments_->buy(
        bookId,
        [self, bookId](const QString& message) {
            if (!message.isEmpty())
                AppSnackBar::instance().showFailure(message);
            if (self)
                self->checkEnded(bookId);
        },
        [self, bookId] {
            if (self)
                self->purchased(bookId);
        },
        [self, bookId] {
            if (self)
                self->checkEnded(bookId);
        });
    // No check runs, so the title is not marked as being checked.
    if (!started) {
        emit signInRequested();
        return;
    }
    checking_.insert(bookId);
    emit checkingChanged();
}

void BookPageRouter::purchased(qint64 bookId) {
    // Ended first, so the reopened page does not find the check still running.
    checkEnded(bookId);
    AppSnackBar::instance().showSuccess(trKey("shop.purchased"));
    emit closeRequested();
    open(bookId);
}

void BookPageRouter::checkEnded(qint64 bookId) {
    // Signals only when the title was in the set.
    if (checking_.remove(bookId))
        emit checkingChanged();
}
