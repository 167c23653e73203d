#include <gtest/gtest.h>

#include "features/reading/presentation/ReadingTexts.h"
#include "utils/Localization.h"

namespace reading_texts_test {

namespace {

class ReadingTextsTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Localization::instance().locale(); }
    void TearDown() override { Localization::instance().setLocale(saved_); }
    static void useLocale(const char* locale) {
        Localization::instance().setLocale(QString::fromLatin1(locale));
    }

private:
    QString saved_;
};

QString mark(const char* text) {
    return ReadingTexts::kMatchOpen + QString::fromUtf8(text) + ReadingTexts::kMatchClose;
}

}  // namespace

TEST_F(ReadingTextsTest, PaperMarksEveryMatchInTheTextOnlyAndKeepsItsCase) {
    useLocale("ru_RU");
    struct Case {
        const char* page;
        const char* query;
        QString html;
    };
    const Case cases[] = {
        {"<p>Китоб ва китоблар</p>", "kitob",
         "<p>" + mark("Китоб") + " ва " + mark("китоб") + "лар</p>"},
        // Pattern characters are taken as they are typed.
        {"<p>(қавс) ва a.b</p>", "(қавс)", "<p>" + mark("(қавс)") + " ва a.b</p>"},
        {"<p>ab a.b</p>", "a.b", "<p>ab " + mark("a.b") + "</p>"},
        // The inside of a tag is never marked.
        {"<span style='font-family:MeQuran'>span</span>", "span",
         "<span style='font-family:MeQuran'>" + mark("span") + "</span>"},
        {"<p>матн</p>", "", "<p>матн</p>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ReadingTexts::paperHtml(QString::fromUtf8(c.page), QString::fromUtf8(c.query), "uz"),
            c.html)
            << c.page << " / " << c.query;
    }
}

TEST_F(ReadingTextsTest, PaperIsShownInTheInterfacesScriptWithItsMarkupWhole) {
    useLocale("uz_UZ");
    EXPECT_EQ(ReadingTexts::paperHtml("<p>Китоб</p>", "kitob", "uz"),
              "<p>" + mark("Kitob") + "</p>");
    EXPECT_EQ(ReadingTexts::paperHtml("<p>Книга</p>", "", "ru"), "<p>Книга</p>");
}

TEST_F(ReadingTextsTest, ContentsAndBookmarkRowsAreCleanOneLineTexts) {
    useLocale("uz_UZ");
    EXPECT_EQ(ReadingTexts::sectionTitle(SectionEntity{1, 0, 0, "1-боб.\nКириш (сўз)"}, "uz"),
              QString::fromUtf8("1. 1-bob. Kirish  soʻz "));
    EXPECT_EQ(
        ReadingTexts::bookmarkTitle("<h2>Боб</h2><p>Биринчи\nсатр &lt;b&gt;қалин&lt;/b&gt;</p>"),
        QString::fromUtf8("Bob Birinchi satr qalin"));
}

}  // namespace reading_texts_test
