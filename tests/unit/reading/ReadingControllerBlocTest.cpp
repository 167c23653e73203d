/*
 * Checks the reader's display settings: font size, paper colour, full screen, side panel and
 * current page. Events change the bloc's state, and font size and paper also go through AppPref
 * into a store, from which the next bloc picks them up at Started. AppPref is shared by the whole
 * process, so the fixture attaches a box from a temporary folder for the length of a test and
 * detaches it afterwards.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "AsyncTest.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStore.h"
#include "features/reading/presentation/ReadingControllerBloc.h"

namespace reading_controller_bloc_test {

using namespace reading_controller_event;

namespace {

class ReadingControllerBlocTest : public ::testing::Test {
protected:
    ReadingControllerBlocTest() {
        // Members are initialized before the constructor body, so the store already exists here.
        AppPref::attach(&store->openUntypedBox(QStringLiteral("pref_box")));
    }
    // Runs before the members are destroyed, so AppPref lets go of the box while the store that
    // owns it is still alive.
    ~ReadingControllerBlocTest() override { AppPref::attach(nullptr); }

    // Must stay above the store, which is built from its path and has to be destroyed first.
    QTemporaryDir dir;
    std::unique_ptr<BoxStore> store = std::make_unique<BoxStore>(dir.path());

    ReadingControllerState startedWith(bool isDark) {
        ReadingControllerBloc bloc;
        bloc.add(Started{isDark});
        drainEvents();
        return bloc.state();
    }
};

}  // namespace

TEST_F(ReadingControllerBlocTest, WithoutAStoredChoiceTheThemeChoosesThePaper) {
    EXPECT_EQ(startedWith(false).background, ReadingBackground::white);
    // The second call also shows that Started does not save the theme's paper: had the first call
    // stored white, this one would not give black.
    EXPECT_EQ(startedWith(true).background, ReadingBackground::black);
    EXPECT_EQ(startedWith(true).fontSize, 20.0);
}

TEST_F(ReadingControllerBlocTest, FontSizeAndPaperAreRememberedForTheNextBook) {
    ReadingControllerBloc bloc;
    bloc.add(Started{true});
    bloc.add(FontSizeChanged{24});
    bloc.add(BackgroundChanged{ReadingBackground::yellow});
    ASSERT_TRUE(waitUntil([&] {
        return bloc.state().fontSize == 24 && bloc.state().background == ReadingBackground::yellow;
    }));
    EXPECT_EQ(AppPref::getString(AppPref::kReadingBackground), "yellow");

    // The dark theme alone would give black, so yellow can only come from the store.
    const ReadingControllerState next = startedWith(true);
    EXPECT_EQ(next.fontSize, 24);
    EXPECT_EQ(next.background, ReadingBackground::yellow) << "the stored choice wins the theme";
}

TEST_F(ReadingControllerBlocTest, ScreenModePanelAndPageFollowTheirEvents) {
    ReadingControllerBloc bloc;
    // Carries no value and flips the mode: the first event turns full screen on, the second turns
    // it off again.
    bloc.add(ScreenModeChanged{});
    bloc.add(DrawerItemsChanged{SectionType::search});
    bloc.add(PageChanged{41});
    drainEvents();
    EXPECT_TRUE(bloc.state().isFullScreen);
    EXPECT_EQ(bloc.state().sectionType, SectionType::search);
    EXPECT_EQ(bloc.state().currentPage, 41);
    bloc.add(ScreenModeChanged{});
    drainEvents();
    EXPECT_FALSE(bloc.state().isFullScreen);
}

TEST_F(ReadingControllerBlocTest, EachPaperHasItsColours) {
    struct Case {
        ReadingBackground background;
        QColor paper, text, surround, inactiveIcon;
    };
    for (const Case& c :
         {Case{ReadingBackground::white, "#FFFFFF", "#1C1C1E", "#F4F4F4", "#999999"},
          Case{ReadingBackground::yellow, "#F3ECDC", "#1C1C1E", "#F4F4F4", "#999999"},
          Case{ReadingBackground::black, "#2A2A2A", "#FFFFFF", "#1A1C1E", "#FFFFFF"}}) {
        ReadingControllerBloc bloc;
        bloc.setBackground(static_cast<int>(c.background));
        ASSERT_TRUE(waitUntil([&] { return bloc.background() == c.background; }));
        EXPECT_EQ(bloc.paperColor(), c.paper) << storedName(c.background).toStdString();
        EXPECT_EQ(bloc.textColor(), c.text);
        EXPECT_EQ(bloc.surroundColor(), c.surround);
        EXPECT_EQ(bloc.inactiveIconColor(), c.inactiveIcon);
        EXPECT_EQ(bloc.colorsOf(static_cast<int>(c.background)).value("paper").value<QColor>(),
                  c.paper);
    }
}

}  // namespace reading_controller_bloc_test
