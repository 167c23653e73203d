/*
 * Picks an icon path by exact, case-sensitive comparison of the service code, so "C" or an empty
 * code gets the Visa icon.
 */
#include "features/payments/domain/PaymentEntity.h"

QString PaymentEntity::iconFor(const QString& paysys) {
    if (paysys == QLatin1String("c"))
        return QStringLiteral("assets/icons/payments/click.svg");
    if (paysys == QLatin1String("j") || paysys == QLatin1String("y"))
        return QStringLiteral("assets/icons/payments/payme.svg");
    if (paysys == QLatin1String("u"))
        return QStringLiteral("assets/icons/payments/upay.svg");
    return QStringLiteral("assets/icons/payments/visa.svg");
}
