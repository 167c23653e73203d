/*
 * Ends a machine's tracked connections, at close() or at destruction.
 */
#include "core/bloc/BlocBase.h"

BlocBase::~BlocBase() {
    for (const auto& connection : subscriptions_) disconnect(connection);
}

void BlocBase::close() {
    if (closed_) return;
    // Set first, so a close() called from onClose() returns at once.
    closed_ = true;
    for (const auto& connection : subscriptions_) disconnect(connection);
    subscriptions_.clear();
    onClose();
    emit closedChanged();
}
