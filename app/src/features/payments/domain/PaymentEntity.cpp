#include "features/payments/domain/PaymentEntity.h"

QString PaymentEntity::iconFor(const QString& paysys) {
    if (paysys == QLatin1String("c"))
        return QStringLiteral("assets/icons/payments/click.png");
    if (paysys == QLatin1String("j") || paysys == QLatin1String("y"))
        return QStringLiteral("assets/icons/payments/payme.png");
    if (paysys == QLatin1String("u"))
        return QStringLiteral("assets/icons/payments/upay.png");
    return QStringLiteral("assets/icons/payments/visa.png");
}
