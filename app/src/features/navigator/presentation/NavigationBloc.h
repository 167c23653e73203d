#pragma once

#include "core/bloc/Bloc.h"
#include "features/navigator/presentation/NavigationEvent.h"
#include "features/navigator/presentation/NavigationState.h"

// Which page the home screen shows. Selecting the page that is already shown publishes
// nothing, so listeners that react to a change of page do not fire.
class NavigationBloc : public Bloc<NavigationEvent, NavigationState> {
    Q_OBJECT
    Q_PROPERTY(int index READ index NOTIFY stateChanged)

public:
    explicit NavigationBloc(QObject* parent = nullptr) : Bloc(NavigationState{}, parent) {}

    int index() const { return state().index; }
    Q_INVOKABLE void select(int index) { add(NavigationEvent{index}); }

protected:
    QCoro::Task<> onEvent(NavigationEvent event) override;
};
