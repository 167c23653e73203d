#include "features/reading/presentation/ReadingControllerBloc.h"

#include <QPointer>

#include "core/storage/AppPref.h"

using namespace reading_controller_event;

ReadingControllerBloc::ReadingControllerBloc(QObject* parent)
    : Bloc(ReadingControllerState{}, parent) {}

QCoro::Task<> ReadingControllerBloc::onEvent(ReadingControllerEvent event) {
    QPointer<ReadingControllerBloc> self(this);
    ReadingControllerState next = state();
    if (const auto* start = std::get_if<Started>(&event)) {
        next.background =
            readingBackgroundFromName(AppPref::getString(AppPref::kReadingBackground))
                .value_or(start->isDark ? ReadingBackground::black : ReadingBackground::white);
        next.fontSize =
            AppPref::getNumber(AppPref::kReadingFontSize, ReadingControllerState::kDefaultFontSize);
    } else if (std::holds_alternative<ScreenModeChanged>(event)) {
        next.isFullScreen = !next.isFullScreen;
    } else if (const auto* drawer = std::get_if<DrawerItemsChanged>(&event)) {
        next.sectionType = drawer->type;
    } else if (const auto* background = std::get_if<BackgroundChanged>(&event)) {
        co_await AppPref::putString(AppPref::kReadingBackground,
                                    storedName(background->background));
        if (!self)
            co_return;
        next = state();
        next.background = background->background;
    } else if (const auto* font = std::get_if<FontSizeChanged>(&event)) {
        co_await AppPref::putNumber(AppPref::kReadingFontSize, font->size);
        if (!self)
            co_return;
        next = state();
        next.fontSize = font->size;
    } else if (const auto* page = std::get_if<PageChanged>(&event)) {
        next.currentPage = page->index;
    }
    emitState(next);
}
