#include <gtest/gtest.h>

#include "features/reading/presentation/ReadingTextFormatter.h"

namespace reading_text_formatter_test {

TEST(ReadingTextFormatterTest, CurrentSectionIsTheOneWhoseRangeHoldsThePage) {
    const struct {
        QList<qint64> starts;
        qint64 currentPage;
        int row;
    } cases[] = {
        {{}, 5, -1},
        {{4}, 0, 0},
        // Pages before the second section belong to the first, also before the first starts.
        {{3, 10, 20}, 0, 0},
        {{3, 10, 20}, 9, 0},
        {{3, 10, 20}, 10, 1},
        {{3, 10, 20}, 20, 2},
        {{3, 10, 20}, 500, 2},
        // Sections starting on the same page: the last of them holds it.
        {{0, 5, 5, 9}, 5, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadingTextFormatter::currentSection(c.starts, c.currentPage), c.row)
            << "page " << c.currentPage << " over " << c.starts.size() << " sections";
    }
}

}  // namespace reading_text_formatter_test
