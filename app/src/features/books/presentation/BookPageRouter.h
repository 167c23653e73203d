#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QSet>

#include "core/qml/EngineObjects.h"

class BookBloc;
class PaymentsBloc;

// Where the book page comes and goes. A tile opens it on a title: the application-wide list
// machine selects the title, then the page is asked to open. The buy button opens the shop's
// order page in the browser and starts the payment check; once the title is purchased, the
// page says so, closes and opens again on the stored record, which now offers the owner's
// controls. Everything here outlives the page, so a check that ends after the page was closed
// still reopens it.
class BookPageRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static BookPageRouter* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<BookPageRouter>(engine);
    }

    BookPageRouter(BookBloc& books, PaymentsBloc& payments, QObject* parent = nullptr);

    // Selects the title in the application-wide machine and opens the page once it shows it.
    Q_INVOKABLE void open(qint64 bookId);
    // Closes the page (the listen button replaces it by the audiobook's details page).
    Q_INVOKABLE void close() { emit closeRequested(); }
    // The buy button. Signed out: asks for the sign-in dialog instead.
    Q_INVOKABLE void buy(qint64 bookId);
    // While the payment check of the title runs.
    Q_INVOKABLE bool isCheckingPayment(qint64 bookId) const { return checking_.contains(bookId); }

signals:
    void openRequested();
    void closeRequested();
    void signInRequested();
    void checkingChanged();

private:
    void purchased(qint64 bookId);
    void checkEnded(qint64 bookId);

    QPointer<BookBloc> books_;
    QPointer<PaymentsBloc> payments_;
    QSet<qint64> checking_;
    int pendingListener_ = -1;
};
