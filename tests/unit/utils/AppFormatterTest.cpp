/*
 * Pins the exact texts AppFormatter produces for sizes, percentages, durations, error times, stack
 * traces and search snippets. Most cases are plain input and output pairs. The snippet tests also
 * depend on the interface language, which Localization keeps for the whole process, so their
 * fixture saves it before a test and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "utils/AppFormatter.h"
#include "utils/Localization.h"

namespace app_formatter_test {

TEST(AppFormatter, FormatBytes) {
    // Units step by 1024, with two decimals and no blank before the unit: 1536 / 1024 = 1.50KB,
    // and 16384000000 / 1024^3 = 15.2588, shown as 15.26GB. Zero and negative sizes share the one
    // text that has a blank.
    const std::vector<std::pair<qint64, QString>> cases = {
        {-5, "0 B"},           {0, "0 B"},
        {1, "1.00B"},          {1023, "1023.00B"},
        {1024, "1.00KB"},      {1536, "1.50KB"},
        {1048576, "1.00MB"},   {16384LL * 1000000, "15.26GB"},  // 16384 MB of installed memory
        {1LL << 50, "1.00PB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(AppFormatter::formatBytes(bytes), text) << bytes;
}

TEST(AppFormatter, CountPercentageAndDuration) {
    EXPECT_EQ(AppFormatter::countPercentage(1, 3), "33%");
    // 2 / 3 is 66.67 percent, so the result is rounded rather than cut off.
    EXPECT_EQ(AppFormatter::countPercentage(2, 3), "67%");
    EXPECT_EQ(AppFormatter::countPercentage(50, 50), "100%");
    EXPECT_EQ(AppFormatter::countPercentage(5, 0), "0%");  // nothing announced yet

    EXPECT_EQ(AppFormatter::countDuration(0), "00:00");
    EXPECT_EQ(AppFormatter::countDuration(65), "01:05");
    // 3700 seconds are 61 minutes and 40 seconds; the full hour is dropped, which leaves 1 minute.
    EXPECT_EQ(AppFormatter::countDuration(3700), "01:40");  // hours are not shown
}

TEST(AppFormatter, FormatErrorTimeAlwaysHasMilliseconds) {
    EXPECT_EQ(AppFormatter::formatErrorTime(QDateTime(QDate(2024, 1, 5), QTime(13, 45, 12, 123))),
              "2024-01-05 13:45:12.123");
    EXPECT_EQ(AppFormatter::formatErrorTime(QDateTime(QDate(2024, 1, 5), QTime(3, 4, 5))),
              "2024-01-05 03:04:05.000");
}

TEST(AppFormatter, StackTraceStringRemovesMarkupAndKeepsFiveFrames) {
    EXPECT_EQ(AppFormatter::stackTraceString(std::nullopt), "");

    // A <snap> pair is removed within its line only; other tags, even across lines, too.
    EXPECT_EQ(AppFormatter::replaceHtmlTags("a <snap>x</snap> b\n<snap>y\n</snap>"),
              "a   b\n y\n ");
    // A tag becomes one blank, even when it runs over a line break. The blank already before <b>
    // stays, which gives two in a row.
    EXPECT_EQ(AppFormatter::replaceHtmlTags("load<anonymous\nclosure>() <b>x</b>"), "load ()  x ");

    // Of the ten frames, 0 to 4 must remain. Each # turns into a line break, so together with the
    // break ending the previous frame there is an empty line between frames, and <int> leaves a
    // blank.
    QString tenFrames = "trace:";
    for (int i = 0; i < 10; ++i)
        tenFrames += QStringLiteral("#%1 f%1<int>\n").arg(i);
    EXPECT_EQ(AppFormatter::stackTraceString(tenFrames),
              "trace:\n0 f0 \n\n1 f1 \n\n2 f2 \n\n3 f3 \n\n4 f4 \n");
    // With fewer than five frames they are all kept, and the text begins with the break that
    // replaced the first #.
    EXPECT_EQ(AppFormatter::stackTraceString(QStringLiteral("#0 main\n#1 start")),
              "\n0 main\n\n1 start");
}

namespace {

class SearchSnippetTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Localization::instance().locale(); }
    void TearDown() override { Localization::instance().setLocale(saved_); }

private:
    QString saved_;
};

}  // namespace

TEST_F(SearchSnippetTest, StartsTenCharactersBeforeTheMatchWithoutMarkupOrSymbols) {
    Localization::instance().setLocale("ru_RU");
    const QString page =
        "<h2>Боб</h2><p>Бу узун жумла, (қавслар) ва-ҳоказо; кейин китоб сўзи келади ва "
        "давом этади токи эллик белгидан ошгунча.</p>";
    struct Case {
        const char* query;
        const char* snippet;
    };
    // The snippets are 50 characters long. For the first query "зо  кейин " is the 10 characters
    // of lead, and the match follows. The Latin query finds the same Cyrillic word, whatever the
    // case of its letters. "Боб" lies 1 character in, after the blank left by the heading tag;
    // that blank is missing from its snippet but present in the one for the query that is not
    // found.
    const Case cases[] = {
        // Markup and symbols (hyphen included) are blanks; 10 characters lead the match.
        {"китоб", "зо  кейин китоб сўзи келади ва давом этади токи эл"},
        {"KITOB", "зо  кейин китоб сўзи келади ва давом этади токи эл"},
        // Found 1 to 10 characters in: the snippet starts at the match itself.
        {"боб", "Боб  Бу узун жумла,  қавслар  ва ҳоказо  кейин кит"},
        // Not found: from the start.
        {"йўқ", " Боб  Бу узун жумла,  қавслар  ва ҳоказо  кейин ки"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppFormatter::getSearchResult(page, QString::fromUtf8(c.query), "uz"),
                  QString::fromUtf8(c.snippet))
            << c.query;
    }
}

TEST_F(SearchSnippetTest, TheLatinInterfaceShowsTheMatchInLatinLetters) {
    Localization::instance().setLocale("uz_UZ");
    const QString page = "<p>Бу ерда узоқ гап бор, кейин китоб сўзи келади.</p>";
    // The lead is again 10 characters, "ор, кейин ", so the word before the comma loses its first
    // letter. The text ends before 50 characters are reached, and the last blank comes from the
    // closing tag.
    EXPECT_EQ(AppFormatter::getSearchResult(page, "kitob", "uz"),
              QString::fromUtf8("or, keyin kitob soʻzi keladi. "));
    // The last argument makes the difference: with "ru" the Latin query still finds the word, but
    // the snippet is not turned into Latin letters.
    EXPECT_EQ(AppFormatter::getSearchResult(page, "kitob", "ru"),
              QString::fromUtf8("ор, кейин китоб сўзи келади. "))
        << "Russian books stay as they are";
}

}  // namespace app_formatter_test
