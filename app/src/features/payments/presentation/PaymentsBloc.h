#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QUrl>
#include <QVariantList>
#include <chrono>

#include "core/bloc/Bloc.h"
#include "features/payments/domain/GetPayments.h"
#include "features/payments/domain/PurchaseUseCase.h"
#include "features/payments/presentation/PaymentsEvent.h"
#include "features/payments/presentation/PaymentsState.h"

class BookLocalDataSource;
class Clock;
class UrlLauncher;

// The order history of a page, and the payment checks started by the buy button. Checks run
// side by side; each waits between its polls without holding back other events.
class PaymentsBloc : public BLOC_BASE(PaymentsEvent, PaymentsState) {
    Q_OBJECT
    QML_ELEMENT
    // The orders, their titles in the interface script (again after a language change).
    Q_PROPERTY(QVariantList payments READ payments NOTIFY paymentsChanged)
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)

public:
    static constexpr int kMaxPolls = 60;
    static constexpr std::chrono::seconds kPollInterval{3};

    PaymentsBloc(GetPayments getPayments, PurchaseUseCase purchase, BookLocalDataSource& store,
                 Clock& clock, QObject* parent = nullptr);
    // The purchase check over the registry's payments repository and catalogue store, with
    // the system clock.
    explicit PaymentsBloc(GetPayments getPayments, QObject* parent = nullptr);
    // An order history page's own machine, over the registry.
    explicit PaymentsBloc(QObject* parent = nullptr) : PaymentsBloc(GetPayments(), parent) {}

    QVariantList payments() const;
    SubmissionStatus status() const { return state().status; }

    Q_INVOKABLE void start() { add(payments_event::Started{}); }
    Q_INVOKABLE void checkPayment(qint64 bookId, const QJSValue& onError,
                                  const QJSValue& onSuccess);

    // The shop web site's order page for a title; empty when nobody is signed in (the buy
    // button then opens the sign-in dialog).
    static QUrl purchaseUrl(const QString& siteBaseUrl, const QString& token, qint64 bookId);
    // The buy button: opens the order page in the browser and starts the payment check.
    // False when nobody is signed in.
    Q_INVOKABLE bool buy(qint64 bookId, const QJSValue& onError, const QJSValue& onSuccess);
    bool buy(qint64 bookId, std::function<void(const QString&)> onError,
             std::function<void()> onSuccess, std::function<void()> onGaveUp = {});

signals:
    void paymentsChanged();

protected:
    QCoro::Task<> onEvent(PaymentsEvent event) override;

private:
    QCoro::Task<> loadHistory();
    QCoro::Task<> checkPayment(payments_event::CheckPayment check);
    void emitStatus(SubmissionStatus status);

    GetPayments getPayments_;
    PurchaseUseCase purchase_;
    BookLocalDataSource& store_;
    Clock& clock_;
};
