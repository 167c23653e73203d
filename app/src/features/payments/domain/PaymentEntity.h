#pragma once

#include <QList>
#include <QString>

#include "features/books/domain/BookEntity.h"

// One past order of the signed-in user.
struct PaymentEntity {
    QString entered;
    qint64 orderId = -1;
    QString paysys;  // payment service code
    QString transactionId;
    QString transactionAmount;
    QList<BookEntity> media;

    bool operator==(const PaymentEntity&) const = default;

    // The icon of a payment service code: "c" Click, "j" and "y" Payme, "u" Upay, anything
    // else Visa.
    static QString iconFor(const QString& paysys);
};
