/*
 * Checks how the fonts of a QML scene are stored in a list file, read back and warmed up on a
 * later start. A FontWarmUp records the scene into the file, and a second one on the same path
 * stands for the next start. The fixture supplies the folder, the engine and a virtual clock, so
 * no test waits for real time. The last two tests write the file by hand, to feed in odd content
 * or repeated fonts.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <optional>

#include "AsyncTest.h"
#include "TempFolder.h"
#include "VirtualClock.h"
#include "features/common/presentation/FontWarmUp.h"

namespace font_warm_up_test {

// Text items in four fonts: one font twice, one item hidden, one nested, one a text field.
const QByteArray kScene = R"(
import QtQuick
Item {
    property alias lastSize: last.font.pixelSize
    Text { text: "a"; font.family: "Inter"; font.pixelSize: 15; font.weight: Font.DemiBold }
    Text { text: "b"; font.family: "Inter"; font.pixelSize: 15; font.weight: Font.DemiBold }
    Text { text: "c"; font.family: "Inter"; font.pixelSize: 21; font.weight: Font.Bold; visible: false }
    TextInput { text: "d"; font.family: "Inter"; font.pixelSize: 13 }
    Rectangle { Text { id: last; text: "e"; font.family: "Inter"; font.pixelSize: 32 } }
})";

// The third field is the pixel size, here 15. The line carries its own newline, so copies can be
// joined into a longer list.
const QByteArray kFontLine = "Inter,-1,15,5,600,0,0,0,0,0,0,0,0,0,0,1\n";

class FontWarmUpTest : public ::testing::Test {
protected:
    // The caller owns the returned root and has to drop it before the fixture's engine goes. If
    // the QML fails to load, the component's error is reported and the result is null.
    std::unique_ptr<QQuickItem> scene() {
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl("qrc:/test/Fonts.qml"));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        return root;
    }

    QString list() const { return folder.filePath("start-up-fonts"); }

    // Runs a warm-up to its end on the virtual clock.
    bool warmUp(FontWarmUp& fonts) {
        // Stays empty until the coroutine has returned, which tells a warm-up that never ended
        // from one that ended with false.
        std::optional<bool> completed;
        auto run = [&]() -> QCoro::Task<> { completed = co_await fonts.warmUp(clock); };
        auto task = run();
        clock.runUntilIdle();
        EXPECT_TRUE(completed.has_value());
        return completed.value_or(false);
    }

    TempFolder folder;
    VirtualClock clock;
    QQmlEngine engine;
};

TEST_F(FontWarmUpTest, RemembersEachFontOnceAndRewritesOnlyAChangedList) {
    const std::unique_ptr<QQuickItem> root = scene();
    FontWarmUp first(list());
    ASSERT_TRUE(first.record(root.get()));

    FontWarmUp next(list());
    const QList<QFont> fonts = next.readList();
    // Five items give four fonts, because "a" and "b" share one. The hidden and the nested item
    // count as well.
    ASSERT_EQ(fonts.size(), 4);
    const int sizes[] = {15, 21, 13, 32};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fonts[i].pixelSize(), sizes[i]);
        EXPECT_EQ(fonts[i].family(), "Inter");
    }
    EXPECT_EQ(fonts[0].weight(), QFont::DemiBold);
    EXPECT_EQ(fonts[1].weight(), QFont::Bold);

    // The next start loads the list and finds the same fonts: nothing is written.
    EXPECT_TRUE(warmUp(next));
    const QByteArray stored = folder.read("start-up-fonts");
    EXPECT_FALSE(next.record(root.get()));
    EXPECT_EQ(folder.read("start-up-fonts"), stored);

    // The alias reaches the nested item "last" and turns its 32 pixels into 34, so the recorded
    // fonts now differ from the loaded ones.
    root->setProperty("lastSize", 34);
    EXPECT_TRUE(next.record(root.get()));
    EXPECT_EQ(FontWarmUp(list()).readList().last().pixelSize(), 34);
}

TEST_F(FontWarmUpTest, ReadsOnlyWellFormedFontsFromABoundedList) {
    const QByteArray tooManyFonts = kFontLine.repeated(FontWarmUp::kMaxFonts + 10);
    // Both font lines here are valid, so a result of 0 shows that the whole file is refused, not
    // just its long line.
    const QByteArray tooLong =
        kFontLine + QByteArray(FontWarmUp::kMaxFileSize, ' ') + "\n" + kFontLine;
    const struct {
        const char* name;
        std::optional<QByteArray> content;
        int fonts;
    } cases[] = {
        {"one font", kFontLine, 1},
        {"noise around a font", "\n,,,,\nnot a font\n" + kFontLine + "\xff\xfe\n", 1},
        {"a size beyond reason", "Inter,-1,100000,5,400,0,0,0,0,0,0,0,0,0,0,1\n", 0},
        {"more fonts than kept", tooManyFonts, FontWarmUp::kMaxFonts},
        {"a file too long", tooLong, 0},
        {"no file", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        // Each case starts without the previous file; otherwise "no file" would read the list left
        // by the case before.
        QFile::remove(list());
        if (c.content)
            folder.write("start-up-fonts", *c.content);
        EXPECT_EQ(FontWarmUp(list()).readList().size(), c.fonts) << c.name;
    }
}

TEST_F(FontWarmUpTest, GivesTheEventLoopATurnAfterEachFontAndEndsWhenTheClockStops) {
    folder.write("start-up-fonts", kFontLine + kFontLine + kFontLine);
    FontWarmUp fonts(list());
    EXPECT_TRUE(warmUp(fonts));
    // One sleep for each of the three lines: equal fonts in the file are not merged on reading,
    // and the last font is followed by a sleep too.
    EXPECT_EQ(clock.requestedSleeps().size(), 3u);

    std::optional<bool> completed;
    {
        // This clock goes away at the end of the block while the warm-up still sleeps on it. The
        // result is declared outside the block because it arrives only afterwards, once the events
        // are drained.
        VirtualClock stopping;
        auto run = [&]() -> QCoro::Task<> { completed = co_await fonts.warmUp(stopping); };
        auto task = run();
        EXPECT_FALSE(completed.has_value());  // waiting for its turn after the first font
    }
    drainEvents();
    ASSERT_TRUE(completed.has_value());
    EXPECT_FALSE(*completed);
}

}  // namespace font_warm_up_test
