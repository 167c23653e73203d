/*
 * Sets the flag before emitting, so slots already see isCancelled() as true; repeated calls emit
 * nothing.
 */
#include "core/data/TransferCancel.h"

void TransferCancel::cancel() {
    if (cancelled_)
        return;
    cancelled_ = true;
    emit cancelled();
}
