#pragma once

#include <QtQml/qqmlregistration.h>
#include <optional>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "core/theme/ThemeEvent.h"
#include "core/theme/ThemeState.h"

// The light or dark theme, kept in the setting "is_night".
class ThemeBloc : public BLOC_BASE(ThemeEvent, ThemeState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool night READ night NOTIFY stateChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static ThemeBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<ThemeBloc>(engine);
    }

    explicit ThemeBloc(QObject* parent) : Bloc(ThemeState{}, parent) {}

    bool night() const { return state().night; }

    Q_INVOKABLE void load() { add(theme_event::ThemeGet{}); }
    Q_INVOKABLE void change(bool night);
    // Shows the theme for this run only, leaving the stored choice alone (screenshots).
    void show(bool night) { add(theme_event::ThemeShown{night}); }
    // The header's theme button: switches to the opposite of the last chosen theme. Each press
    // flips the previous press's choice, so quick presses never collapse into one.
    Q_INVOKABLE void toggle();

protected:
    QCoro::Task<> onEvent(ThemeEvent event) override;

private:
    std::optional<bool> requested_;
};
