#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "features/navigator/presentation/NavigationEvent.h"
#include "features/navigator/presentation/NavigationState.h"

// Which page the home screen shows. Selecting the page that is already shown publishes
// nothing, so listeners that react to a change of page do not fire.
class NavigationBloc : public BLOC_BASE(NavigationEvent, NavigationState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int index READ index NOTIFY stateChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static NavigationBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<NavigationBloc>(engine);
    }

    explicit NavigationBloc(QObject* parent) : Bloc(NavigationState{}, parent) {}

    int index() const { return state().index; }
    Q_INVOKABLE void select(int index) { add(NavigationEvent{index}); }

protected:
    QCoro::Task<> onEvent(NavigationEvent event) override;
};
