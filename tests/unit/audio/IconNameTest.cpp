#include <gtest/gtest.h>

#include <QColor>

#include "features/common/presentation/SvgIconProvider.h"

namespace icon_name_test {

// Icons come from the icon folder or one of its subfolders, and a name never leaves it.
TEST(IconName, SubfolderIconsLoadAndNamesThatLeaveTheFolderDoNot) {
    EXPECT_FALSE(SvgIconProvider::tintedSvg("player/play.svg", Qt::white).isEmpty());
    EXPECT_FALSE(SvgIconProvider::tintedSvg("close.svg", Qt::white).isEmpty());
    for (const char* name : {"../icons/close.svg", "player/../close.svg", "/close.svg",
                             "player\\play.svg", "a/b/c.svg", "", "C:close.svg"})
        EXPECT_TRUE(SvgIconProvider::tintedSvg(name, Qt::white).isEmpty()) << name;
}

}  // namespace icon_name_test
