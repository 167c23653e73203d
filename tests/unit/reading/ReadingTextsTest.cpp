#include <gtest/gtest.h>

#include "FileOpenWatch.h"
#include "TempFolder.h"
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

// A page is sanitised before it is marked: what it names is never fetched or read, and a
// match is never marked inside a character reference.
TEST_F(ReadingTextsTest, PaperIsSanitisedAndKeepsItsReferencesWhole) {
    useLocale("ru_RU");
    struct Case {
        const char* page;
        const char* query;
        QString html;
    };
    const Case cases[] = {
        {"<p>a<img src=\"http://203.0.113.7/x.png\">b</p><img src=file:///dev/zero>", "",
         "<p>ab</p>"},
        {"<p style=\"background:url(file:///etc/passwd);text-align:center\">la</p>", "la",
         "<p style=\"text-align:center\">" + mark("la") + "</p>"},
        {"<p>&laquo;Lola&raquo; &amp; a&lt;b</p>", "la",
         "<p>&laquo;Lo" + mark("la") + "&raquo; &amp; a&lt;b</p>"},
        {"<p>1 < 2</p>", "2", "<p>1 &lt; " + mark("2") + "</p>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ReadingTexts::paperHtml(QString::fromUtf8(c.page), QString::fromUtf8(c.query), "uz"),
            c.html)
            << c.page << " / " << c.query;
    }
}

// A bookmark's page is read by a text document, which reads the style sheets and pictures
// markup names (an endless device would exhaust the memory): it reads none of them.
TEST_F(ReadingTextsTest, BookmarkRowsReadNoFileThePageNames) {
    useLocale("ru_RU");
    TempFolder folder;
    const QString marker = folder.write("marker.css", "p { color: red }");
    const QString address = QUrl::fromLocalFile(marker).toString();
    FileOpenWatch watch(marker);
    ASSERT_TRUE(watch.watching());
    const QString names[] = {
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + address + "\"><p>Боб</p>",
        "<style>@import url(" + address + ");</style><p>Боб</p>",
        "<p>Боб</p><img src=\"" + address + "\">",
        // Escaped markup becomes markup after the first pass.
        "<p>Боб</p>&lt;link rel=\"stylesheet\" type=\"text/css\" href=\"" + address + "\"&gt;",
    };
    for (const QString& name : names)
        EXPECT_EQ(ReadingTexts::bookmarkTitle(name).trimmed(), "Боб") << name.toStdString();
    EXPECT_FALSE(watch.opened());
}

}  // namespace reading_texts_test
