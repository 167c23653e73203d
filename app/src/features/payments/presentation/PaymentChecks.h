#pragma once

#include <QtQml/qqmlregistration.h>
#include <utility>

#include "core/qml/EngineObjects.h"
#include "features/payments/presentation/PaymentsBloc.h"

// The application-wide payments machine that runs the buy button's checks: the registry's
// PaymentsBloc, which outlives the pages that start a check. Order history pages create their
// own PaymentsBloc.
class PaymentChecks : public PaymentsBloc {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static PaymentChecks* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<PaymentChecks>(engine);
    }

    PaymentChecks(GetPayments getPayments, PurchaseUseCase purchase, BookLocalDataSource& store,
                  Clock& clock)
        : PaymentsBloc(std::move(getPayments), std::move(purchase), store, clock) {}
};
