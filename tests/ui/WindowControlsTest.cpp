/*
 * Checks that WindowControls sets the minimum size from the first frame drawn while maximised, and
 * leaves it alone before and after that.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "ShellFixture.h"

namespace window_controls_test {

using namespace shell_test;

TEST(WindowControls, FirstFrameDrawnWhileMaximisedFixesTheMinimumSizeOnce) {
    FakeFrameKit frameKit;
    QQuickWindow window;
    WindowControls controls(&frameKit, &window);
    const QSize unset = window.minimumSize();

    controls.frameDrawn(QSize(1280, 720));  // not maximised yet
    EXPECT_EQ(window.minimumSize(), unset);

    frameKit.maximized = true;
    controls.frameDrawn(QSize(1920, 1040));
    // The height is the frame's 1040, but the width is 1200 and not the frame's 1920.
    EXPECT_EQ(window.minimumSize(), QSize(1200, 1040));

    controls.frameDrawn(QSize(2560, 1400));  // once per run
    EXPECT_EQ(window.minimumSize(), QSize(1200, 1040));
}

}  // namespace window_controls_test
