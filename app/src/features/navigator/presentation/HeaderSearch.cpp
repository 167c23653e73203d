/*
 * Passes edits of the search field to the shared text and the search, and resets both when the
 * navigation index changes. The search, the navigation and the page switcher are held by guarded
 * pointers and tested before use, while the text and the focus node must outlive this object.
 */
#include "features/navigator/presentation/HeaderSearch.h"

#include "features/books/domain/PageType.h"
#include "features/books/presentation/SearchBloc.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/navigator/presentation/SearchFocusNode.h"
#include "features/navigator/presentation/SearchTextController.h"
#include "routing/PageSwitcher.h"

HeaderSearch::HeaderSearch(NavigationBloc& navigation, SearchTextController& text,
                           SearchFocusNode& focus, SearchBloc* searchBloc,
                           PageSwitcher* sarvozPages, QObject* parent)
    : QObject(parent),
      navigation_(&navigation),
      text_(text),
      focus_(focus),
      searchBloc_(searchBloc),
      sarvozPages_(sarvozPages) {
    listener_ =
        navigation.listen([this](const NavigationState& previous, const NavigationState& current) {
            // Other navigation state changes leave a typed search alone.
            if (previous.index != current.index)
                pageChanged(current.index);
        });
}

HeaderSearch::~HeaderSearch() {
    // The listener captures this object, so it must be removed before the object goes, unless the
    // navigation is already gone.
    if (navigation_)
        navigation_->unlisten(listener_);
}

void HeaderSearch::textEdited(const QString& text) {
    text_.setText(text);
    if (searchBloc_)
        searchBloc_->search(text);
}

void HeaderSearch::clearPressed() {
    text_.clear();
    if (searchBloc_)
        searchBloc_->search(QString());
}

void HeaderSearch::fieldTapped() {
    if (!navigation_ || navigation_->index() != 0 || !text_.text().isEmpty())
        return;
    emit sarvozAllBooksRequested();
    if (sarvozPages_)
        sarvozPages_->nextPage(kSarvozSwitchMs);
}

// The old search is cleared while it still has the previous page's type; the new type is set last.
void HeaderSearch::pageChanged(int index) {
    if (searchBloc_)
        searchBloc_->clear();
    text_.clear();
    focus_.unfocus();
    if (searchBloc_)
        searchBloc_->changeSearchType(static_cast<int>(pageTypeOfPosition(index)));
}
