/*
 * Turns theme events into states: reads the stored choice, shows one without storing it, or stores
 * one and then shows it.
 */
#include "core/theme/ThemeBloc.h"

#include <QPointer>

#include "core/storage/AppPref.h"

void ThemeBloc::change(bool night) {
    requested_ = night;
    add(theme_event::ThemeChanged{night});
}

void ThemeBloc::toggle() {
    // requested_ changes without waiting for the write, so two quick presses from light ask for
    // dark, then light.
    const bool current = requested_.value_or(AppPref::getBool(AppPref::kIsNight));
    change(!current);
}

QCoro::Task<> ThemeBloc::onEvent(ThemeEvent event) {
    if (std::holds_alternative<theme_event::ThemeGet>(event)) {
        emitState(ThemeState{AppPref::getBool(AppPref::kIsNight)});
        co_return;
    }
    if (const auto* shown = std::get_if<theme_event::ThemeShown>(&event)) {
        emitState(ThemeState{shown->night});
        co_return;
    }
    const bool night = std::get<theme_event::ThemeChanged>(event).night;
    // The bloc may be destroyed while the write is suspended.
    QPointer<ThemeBloc> self(this);
    co_await AppPref::putBool(AppPref::kIsNight, night);
    if (self)
        emitState(ThemeState{night});
}
