#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "AsyncTest.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStore.h"
#include "features/reading/presentation/ReadingControllerBloc.h"

using namespace reading_controller_event;

namespace {

class ReadingControllerBlocTest : public ::testing::Test {
protected:
    ReadingControllerBlocTest() {
        AppPref::attach(&store->openUntypedBox(QStringLiteral("pref_box")));
    }
    ~ReadingControllerBlocTest() override { AppPref::attach(nullptr); }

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

    const ReadingControllerState next = startedWith(true);
    EXPECT_EQ(next.fontSize, 24);
    EXPECT_EQ(next.background, ReadingBackground::yellow) << "the stored choice wins the theme";
}

TEST_F(ReadingControllerBlocTest, ScreenModePanelAndPageFollowTheirEvents) {
    ReadingControllerBloc bloc;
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
