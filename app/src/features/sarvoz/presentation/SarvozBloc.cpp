/*
 * Turns events into new states and derives the displayed texts from the current state and
 * language. A handler copies the state, changes the copy and emits it. The texts are computed on
 * each read, so textsChanged only tells QML to read them again. Started is the one event that
 * waits: the database must be open before its list is read.
 */
#include "features/sarvoz/presentation/SarvozBloc.h"

#include <QPointer>
#include <exception>

#include "core/extensions/StringExtension.h"
#include "features/sarvoz/domain/AboutSarvozRepository.h"
#include "utils/Localization.h"

using namespace sarvoz_event;

SarvozBloc::SarvozBloc(AboutSarvozRepository& repository, QObject* parent)
    : Bloc(SarvozState{}, parent), repository_(repository) {
    connect(this, &SarvozBloc::stateChanged, this, &SarvozBloc::textsChanged);
    track(connect(&Localization::instance(), &Localization::localeChanged, this,
                  &SarvozBloc::textsChanged));
}

const AboutSarvozEntity* SarvozBloc::selected() const {
    const auto& list = state().aboutList;
    const int index = state().index;
    // Before the list is loaded, index 0 already fails this test and the texts come out empty. The
    // pointer leads into the state's own list, so use it at once and do not keep it across an
    // emit.
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

QStringList SarvozBloc::sectionTitles() const {
    const QString language = Localization::instance().languageCode();
    QStringList titles;
    for (const AboutSarvozEntity& section : state().aboutList)
        titles << section.getTitle(language);
    return titles;
}

QString SarvozBloc::sectionTitle() const {
    const AboutSarvozEntity* section = selected();
    return section ? translate(section->title) : QString();
}

QString SarvozBloc::sectionText() const {
    const AboutSarvozEntity* section = selected();
    return section ? section->getText(Localization::instance().languageCode()) : QString();
}

QString SarvozBloc::highlightQuery() const {
    return toCurrentLocale(state().query);
}

QCoro::Task<> SarvozBloc::onEvent(SarvozEvent event) {
    SarvozState next = state();
    if (std::holds_alternative<sarvoz_event::Started>(event)) {
        // started() emits its own states. Returning here keeps the copy taken before the wait from
        // being emitted over them.
        co_await started();
        co_return;
    }
    if (const auto* about = std::get_if<AboutSelected>(&event))
        next.index = about->index;
    else if (const auto* search = std::get_if<Search>(&event))
        next.query = search->text.trimmed();
    else if (const auto* page = std::get_if<PageChanged>(&event))
        next.pageEnum = page->view;
    emitState(next);
}

QCoro::Task<> SarvozBloc::started() {
    QPointer<SarvozBloc> self(this);
    QList<AboutSarvozEntity> list;
    try {
        co_await repository_.openDatabase();
        list = repository_.getAboutList();
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        qWarning("featured-author section: %s", error.what());
        SarvozState next = state();
        next.status = SarvozStatus::failure;
        emitState(next);
        co_return;
    }
    if (!self)
        co_return;
    // Copied after the wait, so that an index, search or page set meanwhile is not overwritten.
    SarvozState next = state();
    next.aboutList = std::move(list);
    emitState(next);
}
