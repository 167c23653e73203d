#pragma once

#include <QList>

#include "core/enums/SubmissionStatus.h"
#include "features/payments/domain/PaymentEntity.h"

// The order history and the state of the last request (history load or payment check).
struct PaymentsState {
    QList<PaymentEntity> payments;
    SubmissionStatus status = SubmissionStatus::initial;

    bool operator==(const PaymentsState&) const = default;
};
