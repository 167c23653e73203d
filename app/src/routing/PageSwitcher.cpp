/*
 * Moves to a page clamped into range and signals only a real change, so stepping past either end
 * does nothing.
 */
#include "routing/PageSwitcher.h"

#include <algorithm>

void PageSwitcher::animateToPage(int page, int durationMs) {
    const int target = std::clamp(page, 0, pageCount_ - 1);
    if (target == page_)
        return;
    page_ = target;
    // Stored before the signal, because both properties are read again on it.
    durationMs_ = std::max(0, durationMs);
    emit pageChanged();
}
