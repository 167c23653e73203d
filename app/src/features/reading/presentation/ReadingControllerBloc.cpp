/*
 * Keeps the reader's display settings and handles their changes as events. Numbers coming from QML
 * are checked or clamped before they become enum values. In onEvent, font size and background are
 * stored first and emitted afterwards, while full screen, drawer section and current page change
 * in the state alone.
 */
#include "features/reading/presentation/ReadingControllerBloc.h"

#include <QPointer>
#include <algorithm>

#include "core/storage/AppPref.h"

using namespace reading_controller_event;

ReadingControllerBloc::ReadingControllerBloc(QObject* parent)
    : Bloc(ReadingControllerState{}, parent) {}

void ReadingControllerBloc::setSectionType(int type) {
    // A number outside the enum's range is ignored, so the section type stays as it was.
    if (type < static_cast<int>(SectionType::sections) ||
        type > static_cast<int>(SectionType::search))
        return;
    add(DrawerItemsChanged{static_cast<SectionType>(type)});
}

void ReadingControllerBloc::setBackground(int background) {
    if (background < static_cast<int>(ReadingBackground::white) ||
        background > static_cast<int>(ReadingBackground::black)) {
        return;
    }
    add(BackgroundChanged{static_cast<ReadingBackground>(background)});
}

QVariantMap ReadingControllerBloc::colorsOf(int background) const {
    // Unlike setBackground, this has to return colours, so a number out of range takes the nearest
    // scheme: -1 gives white and 7 gives black.
    const ReadingColors colors = ReadingColors::of(static_cast<ReadingBackground>(
        std::clamp(background, static_cast<int>(ReadingBackground::white),
                   static_cast<int>(ReadingBackground::black))));
    return {{QStringLiteral("paper"), colors.paper},
            {QStringLiteral("text"), colors.text},
            {QStringLiteral("surround"), colors.surround},
            {QStringLiteral("inactiveIcon"), colors.inactiveIcon}};
}

QCoro::Task<> ReadingControllerBloc::onEvent(ReadingControllerEvent event) {
    // The object can be destroyed while a setting is being stored. The coroutine's frame keeps the
    // event, but not this object, so the pointer is tested after each wait before any member is
    // used.
    QPointer<ReadingControllerBloc> self(this);
    ReadingControllerState next = state();
    if (const auto* start = std::get_if<Started>(&event)) {
        // A stored choice wins over the system look: "yellow" stays yellow when isDark is true.
        // Without a stored name, or with an unknown one, isDark decides.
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
        // The copy taken before the wait may be out of date; emitting it would undo changes made
        // meanwhile.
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
