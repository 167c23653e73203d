/*
 * Publishes each selected index as the new state, as given, without a range check.
 */
#include "features/navigator/presentation/NavigationBloc.h"

QCoro::Task<> NavigationBloc::onEvent(NavigationEvent event) {
    emitState(NavigationState{event.index});
    co_return;
}
