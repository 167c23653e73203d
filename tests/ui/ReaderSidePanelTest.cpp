/*
 * Drives the reader's side panel with synthetic mouse and keyboard input and checks what it shows
 * and which signals it emits. The fixture builds the panel from inline QML and fills its
 * properties; a test then acts on it, reads signals through spies and answers them by setting
 * properties, since the panel does not switch lists or fill in search results on its own. Page
 * numbers going in and coming out are zero-based, while the labels on screen are one higher. After
 * a property change, settle() has to run before items are looked up or measured.
 */
#include <QAccessible>
#include <QSignalSpy>
#include <algorithm>
#include <functional>

#include "ShellFixture.h"

namespace reader_side_panel_test {

using namespace shell_test;

namespace {

// Values written to the panel's sectionType and received back from sectionTypeChosen(int), so they
// must stay equal to the numbers the panel itself uses.
constexpr int kSections = 0;
constexpr int kBookmarks = 1;
constexpr int kSearch = 2;

// pageNumber is the zero-based page index: a section at 10 is listed as "11." and a click on it
// requests a jump to 10.
QVariantMap section(int id, int pageNumber, const QString& name) {
    return {{"id", id}, {"pageNumber", pageNumber}, {"startIndex", 0}, {"name", name}};
}

// The id is a double because removeBookmarkRequested(double) hands it back in that type.
QVariantMap bookmark(double id, int pageNumber, const QString& name) {
    return {{"id", id}, {"pageNumber", pageNumber}, {"name", name}};
}

// The reader's side panel alone in a window, fed as the reader feeds it: a book of 30 pages
// with sections at pages 0, 10 and 20, two bookmarks, and the word "китоб" on the pages
// labelled 3 and 9. The interface is Uzbek in Latin letters, so the book's Cyrillic texts are
// shown converted. The panel keeps no state: a test plays the reader's part by setting what
// the state machines would publish.
class ReaderSidePanel : public ShellTest {
protected:
    // The same object as rootItem, kept under a clearer name. It is not owned here: unmount() in
    // the base destroys it.
    QQuickItem* panel = nullptr;

    // The work sits in a separate void function because the ASSERT macros return from the function
    // they are in, which a constructor does not allow. A fatal failure there still keeps
    // googletest from running the test body.
    ReaderSidePanel() { mountPanel(); }

    void mountPanel() {
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(420, 720);
        controls = new WindowControls(&frameKit, window.get(), window.get());
        root = new AppRoot(registry, controls, window.get());
        root->install(*engine);
        // Emitting retranslate() makes the engine re-evaluate bindings that use translated
        // strings, which the tests that switch locale rely on. With the engine as context object,
        // the connection ends when the engine is destroyed.
        QObject::connect(&Localization::instance(), &Localization::localeChanged, engine.get(),
                         &QQmlEngine::retranslate);
        QQmlComponent component(engine.get());
        // The wrapper adds two things the tests need: a replaceable page array behind pageText,
        // and a counter of how often pageText is called. The URL passed along serves as the base
        // for relative paths and as the file name in error messages.
        component.setData(R"(
            import QtQuick
            import Varaqon.Reading
            BookSectionsWithHeaders {
                property var pages: []
                // Counted outside any property, so that reading a page adds no binding.
                property var reads: ({ count: 0 })
                width: 420
                height: 720
                pageText: index => { reads.count++; return pages[index] }
            })",
                          QUrl(QStringLiteral("qrc:/qt/qml/test/Panel.qml")));
        ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
        rootItem = qobject_cast<QQuickItem*>(component.create(engine->rootContext()));
        ASSERT_NE(rootItem, nullptr) << component.errorString().toStdString();
        // Two different parents: the parent item puts the panel into the window's scene so that it
        // is drawn and gets input, while the QObject parent on the next line settles ownership.
        rootItem->setParentItem(window->contentItem());
        rootItem->setParent(window.get());
        panel = rootItem;

        QVariantList pages;
        for (int index = 0; index < 30; ++index)
            pages.append(QStringLiteral("<p>Саҳифа %1</p>").arg(index + 1));
        // The match stands well into the sentence, so its snippet has to be cut at the front.
        // Index 2 is the page labelled 3.
        pages[2] = QStringLiteral("<p>Бу ерда узоқ гап бор, кейин китоб сўзи келади.</p>");
        pages[8] = QStringLiteral("<h2>Китоб</h2><p>— дўст.</p>");
        panel->setProperty("pages", pages);
        // Each name carries characters the contents list must replace: colon, brackets, a line
        // break, an underscore and an exclamation mark.
        panel->setProperty("sections", QVariantList{section(1, 0, "Муқаддима: (кириш)"),
                                                    section(2, 10, "Биринчи\nбоб"),
                                                    section(3, 20, "Иккинчи_боб!")});
        // The first text mixes real tags, a line break and escaped tags; none of them may be left
        // in the one-line title.
        panel->setProperty(
            "bookmarks",
            QVariantList{
                bookmark(5, 6, "<h2>Боб</h2><p>Биринчи\nсатр &lt;b&gt;қалин&lt;/b&gt;</p>"),
                bookmark(9, 20, "<p>Охирги</p>")});
        panel->setProperty("bookTitle", QStringLiteral("Ўтган кунлар"));
        panel->setProperty("lang", QStringLiteral("uz"));

        window->show();
        window->requestActivate();
        // Clicks and key presses need a window that is really on screen, so the mount waits for
        // exposure before any test acts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    // The reader's part: what its state machines publish after the panel's signals.
    void show(int sectionType) {
        panel->setProperty("sectionType", sectionType);
        settle();
    }
    void searchResult(const QString& query, const QVariantList& pageIndexes) {
        // Query and result are both set before settling, so the panel is not drawn with a new
        // query beside the old result.
        panel->setProperty("query", query);
        panel->setProperty("searchResult", pageIndexes);
        settle();
    }

    // The visible items of that name inside the panel, top to bottom.
    QList<QQuickItem*> shownItems(const QString& objectName) const {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* from) {
            // QQuickItem reports an item as invisible when an ancestor is hidden, so the whole
            // branch can be skipped. Clipping does not count: a row that exists but is scrolled
            // out of view is still collected.
            if (!from->isVisible())
                return;
            if (from->objectName() == objectName)
                found.append(from);
            for (QQuickItem* child : from->childItems())
                collect(child);
        };
        collect(panel);
        // The order of childItems() need not match the order on screen, so rows are sorted by
        // their scene position. Tests index the result as first row, second row.
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return found;
    }

    QStringList shownTexts(const char* objectName) const {
        QStringList texts;
        for (QQuickItem* found : shownItems(QString::fromLatin1(objectName)))
            texts.append(found->property("text").toString());
        return texts;
    }

    // Finds a row by the exact text of one of its children and returns the topmost match. Without
    // a match it returns null, which click() reports as a failure.
    QQuickItem* row(const char* objectName, const QString& childName, const QString& text) {
        for (QQuickItem* candidate : shownItems(QString::fromLatin1(objectName))) {
            const QQuickItem* child = findItem(candidate, childName);
            if (child && child->property("text").toString() == text)
                return candidate;
        }
        return nullptr;
    }

    bool shown(const char* objectName) const {
        return !shownItems(QString::fromLatin1(objectName)).isEmpty();
    }

    QString fieldText() const { return item("readerSearchField")->property("text").toString(); }
};

// Reads the first argument of each recorded emission, oldest first. The spy is not emptied, so a
// test calls clear() before the step whose signals it wants to see alone.
QList<int> ints(const QSignalSpy& spy) {
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

QStringList strings(const QSignalSpy& spy) {
    QStringList values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toString());
    return values;
}

}  // namespace

// Each list of the panel is one stop of the Tab order: Tab lands on its first row, Down moves
// to the next one, and Enter opens that row's page. The row is named by what it shows.
TEST_F(ReaderSidePanel, ListRowsAreReachedByTabAndArrowsAndEnterOpensThem) {
    // secondPage is the zero-based page of the list's second row: section 2 starts at 10, bookmark
    // 9 is at 20, and the second search hit is page 8.
    struct Case {
        int sectionType;
        const char* rowName;
        int secondPage;
    };
    const Case cases[] = {{kSections, "sectionRow", 10},
                          {kBookmarks, "bookmarkRow", 20},
                          {kSearch, "searchResultRow", 8}};
    // The string form of SIGNAL is needed because these signals are reached through a plain
    // QQuickItem pointer, which has no C++ member to name.
    QSignalSpy jumps(panel, SIGNAL(jumpRequested(int)));
    // Set once before the loop; the hits stay in the panel's properties while the other two lists
    // are shown and are ready for the third case.
    searchResult(QStringLiteral("китоб"), {2, 8});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowName);
        show(c.sectionType);
        // Each case starts from the same control above the list, so the focus left on a row by the
        // previous case has no influence.
        item("readerBookmarksChoice")->forceActiveFocus(Qt::TabFocusReason);
        const QList<QQuickItem*> rows = shownItems(QString::fromLatin1(c.rowName));
        ASSERT_GE(rows.size(), 2);
        // Up to three Tabs are allowed, so other controls may lie between the choice and the list
        // without the test fixing their number.
        for (int tabs = 0; tabs < 3 && window->activeFocusItem() != rows[0]; ++tabs)
            press(Qt::Key_Tab);
        ASSERT_EQ(window->activeFocusItem(), rows[0]);
        EXPECT_TRUE(rows[0]->property("visualFocus").toBool()) << "the focus ring shows";
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(rows[0]);
        ASSERT_NE(named, nullptr);
        EXPECT_FALSE(named->text(QAccessible::Name).trimmed().isEmpty());

        press(Qt::Key_Down);
        ASSERT_EQ(window->activeFocusItem(), rows[1]);
        EXPECT_TRUE(rows[1]->property("visualFocus").toBool());
        // One spy serves the three cases, so it is emptied here to leave just the jump caused by
        // Enter.
        jumps.clear();
        press(Qt::Key_Return);
        EXPECT_EQ(ints(jumps), QList<int>{c.secondPage});
    }
}

TEST_F(ReaderSidePanel, ContentsShowCleanedNamesMarkTheCurrentSectionAndJump) {
    QSignalSpy jumps(panel, SIGNAL(jumpRequested(int)));
    // Every replaced character becomes one space and runs are not collapsed: ": (" turns into
    // three spaces and the closing bracket into a trailing one. "_" and "!" do the same in the
    // third name.
    EXPECT_EQ(shownTexts("sectionRowText"),
              QStringList({"1. Muqaddima   kirish ", "11. Birinchi bob", "21. Ikkinchi bob "}));

    // The current section runs up to the page before the next one starts.
    const struct {
        int currentPage;
        QString selected;
    } cases[] = {
        {0, "1. Muqaddima   kirish "}, {9, "1. Muqaddima   kirish "}, {10, "11. Birinchi bob"},
        {19, "11. Birinchi bob"},      {20, "21. Ikkinchi bob "},     {29, "21. Ikkinchi bob "},
    };
    for (const auto& c : cases) {
        panel->setProperty("currentPage", c.currentPage);
        settle();
        // Titles are gathered in a list so that the comparison also fails when no row, or more
        // than one, is marked.
        QStringList selected;
        for (QQuickItem* found : shownItems("sectionRow")) {
            if (found->property("selected").toBool())
                selected.append(found->property("title").toString());
        }
        EXPECT_EQ(selected, QStringList{c.selected}) << "page " << c.currentPage;
    }
    snapshot("reader-panel-contents-white");

    click(row("sectionRow", "sectionRowText", "11. Birinchi bob"));
    EXPECT_EQ(ints(jumps), QList<int>{10});
}

// A section the book gives no name (an empty or blank one) is listed as untitled, in the
// interface's language.
TEST_F(ReaderSidePanel, ASectionWithoutANameIsListedAsUntitled) {
    panel->setProperty("sections", QVariantList{section(1, 0, "Kirish"), section(2, 10, QString()),
                                                section(3, 20, " ")});
    settle();
    // Kept from before the locale switch, because trKey() gives the text of the locale in force
    // when it is called.
    const QString untitled = trKey("reader.untitled_section");
    EXPECT_EQ(shownTexts("sectionRowText"),
              QStringList({"1. Kirish", "11. " + untitled, "21. " + untitled}));
    Localization::instance().setLocale(QStringLiteral("ru_RU"));
    settle();
    // value(1) yields an empty string if the list is too short, so the check fails instead of
    // reading out of range.
    EXPECT_EQ(shownTexts("sectionRowText").value(1), "11. " + trKey("reader.untitled_section"));
    // Without this the previous check would prove little: if both languages had the same text, a
    // row that was never redrawn would pass too.
    EXPECT_NE(trKey("reader.untitled_section"), untitled);
}

TEST_F(ReaderSidePanel, FirstChoiceLeavesTheBookFromTheContentsAndReturnsToThemOtherwise) {
    QSignalSpy chosen(panel, SIGNAL(sectionTypeChosen(int)));
    QSignalSpy searched(panel, SIGNAL(searched(QString)));
    QSignalSpy closes(panel, SIGNAL(closeRequested()));
    QQuickItem* first = item("readerFirstChoice");
    QQuickItem* second = item("readerBookmarksChoice");
    EXPECT_EQ(first->property("label").toString(), QString::fromUtf8("Oʻtgan kunlar"));
    EXPECT_TRUE(first->property("selected").toBool());

    click(item("readerSearchField"));
    type("kitob");
    // Just the first emission is checked, so the panel may announce the search choice again on
    // later keystrokes.
    EXPECT_EQ(ints(chosen).first(), kSearch);
    // Each keystroke is announced at once with the whole text so far, with no delay to gather
    // several letters.
    EXPECT_EQ(strings(searched), QStringList({"k", "ki", "kit", "kito", "kitob"}));
    // Typing merely asks for the search list; the panel changes over when sectionType is set, as
    // here.
    show(kSearch);
    EXPECT_EQ(first->property("label").toString(), "Orqaga");
    EXPECT_FALSE(first->property("selected").toBool());

    // Back to the contents: the search is dropped, the field keeps its text.
    chosen.clear();
    searched.clear();
    click(first);
    EXPECT_EQ(ints(chosen), QList<int>{kSections});
    EXPECT_EQ(strings(searched), QStringList{""});
    EXPECT_EQ(fieldText(), "kitob");
    EXPECT_EQ(closes.count(), 0);

    chosen.clear();
    click(second);
    EXPECT_EQ(ints(chosen), QList<int>{kBookmarks});
    show(kBookmarks);
    EXPECT_TRUE(second->property("selected").toBool());
    EXPECT_FALSE(first->property("selected").toBool());

    // From the contents it closes the book and empties the field.
    show(kSections);
    searched.clear();
    // The same control now acts differently because sectionType is the contents: it asks to close
    // instead of choosing a list. Enter is used here, where the earlier steps clicked.
    first->forceActiveFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(fieldText(), QString());
    // The field is emptied silently here, unlike the clear button, which does announce an empty
    // search.
    EXPECT_TRUE(searched.isEmpty());
}

TEST_F(ReaderSidePanel, BookmarksShowTheirPagesPlainTextAndAreRemovedByTheirIcon) {
    QSignalSpy jumps(panel, SIGNAL(jumpRequested(int)));
    QSignalSpy removals(panel, SIGNAL(removeBookmarkRequested(double)));
    show(kBookmarks);
    EXPECT_EQ(shownTexts("bookmarkPage"), QStringList({"7. ", "21. "}));
    EXPECT_EQ(shownTexts("bookmarkTitle"), QStringList({"Bob Birinchi satr qalin", "Oxirgi"}));
    for (QQuickItem* title : shownItems("bookmarkTitle"))
        EXPECT_EQ(title->property("maximumLineCount").toInt(), 1);
    EXPECT_FALSE(shown("bookmarksEmpty"));

    // The icon lies inside the row, which itself reacts to clicks, so the press must be taken by
    // the icon and not reach the row as a jump.
    click(
        findItem(row("bookmarkRow", "bookmarkTitle", "Bob Birinchi satr qalin"), "bookmarkRemove"));
    ASSERT_EQ(removals.count(), 1);
    EXPECT_EQ(removals.at(0).at(0).toDouble(), 5.0);
    EXPECT_TRUE(jumps.isEmpty()) << "the icon removes without jumping";

    click(row("bookmarkRow", "bookmarkTitle", "Oxirgi"));
    EXPECT_EQ(ints(jumps), QList<int>{20});

    // The panel asks for a removal but keeps its rows until the reader supplies a new list, so the
    // empty state is produced by setting one.
    panel->setProperty("bookmarks", QVariantList());
    settle();
    EXPECT_TRUE(shown("bookmarksEmpty"));
}

// A language chosen while the reader is open redraws the panel's converted texts in its script.
TEST_F(ReaderSidePanel, ALanguageSwitchRedrawsTheContentsBookmarksAndSnippetsInTheNewScript) {
    searchResult("kitob", QVariantList{2});
    // A list's items can be found only while it is shown, so the lambda visits the three lists in
    // turn and joins their texts into one string that can be compared per script.
    const auto texts = [&] {
        QStringList all;
        show(kSections);
        all << item("readerFirstChoice")->property("label").toString()
            << shownTexts("sectionRowText");
        show(kBookmarks);
        all << shownTexts("bookmarkTitle");
        show(kSearch);
        all << shownTexts("searchResultSnippet") << shownTexts("searchMessage");
        return all.join(" | ");
    };
    const QString latin = texts();
    EXPECT_TRUE(latin.contains(QString::fromUtf8("Oʻtgan kunlar")) &&
                latin.contains("Birinchi bob") && latin.contains("Oxirgi") &&
                latin.contains("kitob"))
        << latin.toStdString();
    EXPECT_EQ(item("readerSearchField")->property("accessibleName").toString(),
              "Kitob ichidan qidirish");

    Localization::instance().setLocale(QStringLiteral("uz_RU"));
    settle();
    const QString cyrillic = texts();
    EXPECT_TRUE(cyrillic.contains("Ўтган кунлар") && cyrillic.contains("Биринчи боб") &&
                cyrillic.contains("Охирги") && cyrillic.contains("китоб"))
        << cyrillic.toStdString();
    // Looks for leftovers: the new script being present would not show that the old texts are
    // gone.
    EXPECT_FALSE(cyrillic.contains("Birinchi")) << cyrillic.toStdString();
    EXPECT_EQ(item("readerSearchField")->property("accessibleName").toString(),
              "Китоб ичидан қидириш");
}

TEST_F(ReaderSidePanel, SearchResultsPromptReportNothingFoundAndListHighlightedSnippets) {
    QSignalSpy jumps(panel, SIGNAL(jumpRequested(int)));
    QSignalSpy searched(panel, SIGNAL(searched(QString)));
    show(kSearch);
    // An empty query makes every page a result; the panel asks for a text instead.
    QVariantList everyPage;
    for (int index = 0; index < 30; ++index)
        everyPage.append(index);
    searchResult("", everyPage);
    EXPECT_EQ(shownTexts("searchMessage"), QStringList{"Qidirish uchun matn kiriting"});
    EXPECT_FALSE(shown("searchResultRow"));

    searchResult("xyz", {});
    EXPECT_EQ(shownTexts("searchMessage"),
              QStringList{QString::fromUtf8("«xyz» boʻyicha hech narsa topilmadi")});

    // Page 8 is also the second hit below, so that row must come out selected and the first one
    // not.
    panel->setProperty("currentPage", 8);
    searchResult("kitob", {2, 8});
    EXPECT_FALSE(shown("searchMessage"));
    EXPECT_EQ(shownTexts("searchResultPage"), QStringList({"3.", "9."}));
    const QList<QQuickItem*> rows = shownItems("searchResultRow");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0]->property("selected").toBool());
    EXPECT_TRUE(rows[1]->property("selected").toBool()) << "the page at the top of the view";
    // Ten characters are kept before the match: "or, keyin " is what remains of the sentence's
    // start, cut in the middle of a word. The Latin query finds the Cyrillic page, and the snippet
    // is shown converted.
    EXPECT_EQ(findItem(rows[0], "searchResultSnippet")->property("text").toString(),
              QString::fromUtf8("or, keyin <b><font color=\"#00a652\">kitob</font></b> "
                                "soʻzi keladi. "));
    // On the selected row the match is white rather than green. It opens the page's text, so
    // nothing precedes it.
    EXPECT_EQ(findItem(rows[1], "searchResultSnippet")->property("text").toString(),
              QString::fromUtf8("<b><font color=\"#ffffff\">Kitob</font></b>  — doʻst. "));
    snapshot("reader-panel-search-white");
    // These colours affect just the second picture; no expectation below depends on them.
    panel->setProperty("paperColor", QColor("#2A2A2A"));
    panel->setProperty("textColor", QColor("#FFFFFF"));
    panel->setProperty("inactiveIconColor", QColor("#FFFFFF"));
    snapshot("reader-panel-search-black");

    click(rows[0]);
    EXPECT_EQ(ints(jumps), QList<int>{2});

    // The clear button empties the field and the search.
    click(item("readerSearchField"));
    type("kitob");
    // Drops the emissions caused by typing, so that the one left comes from the clear button.
    searched.clear();
    click(item("readerSearchClear"));
    EXPECT_EQ(strings(searched), QStringList{""});
    EXPECT_EQ(fieldText(), QString());
    EXPECT_FALSE(shown("readerSearchClear"));
    searchResult("", everyPage);
    EXPECT_EQ(shownTexts("searchMessage"), QStringList{"Qidirish uchun matn kiriting"});
}

// A search may match every page of a long book: only the rows on screen read their page.
TEST_F(ReaderSidePanel, SnippetsAreMadeForTheRowsOnScreenOnly) {
    QVariantList pages;
    QVariantList everyPage;
    for (int index = 0; index < 3000; ++index) {
        pages.append(QStringLiteral("<p>Китоб %1</p>").arg(index + 1));
        everyPage.append(index);
    }
    panel->setProperty("pages", pages);
    show(kSearch);
    searchResult("kitob", everyPage);
    // Confirms that rows were really built; otherwise a count of zero reads would pass the limit
    // below.
    EXPECT_EQ(shownTexts("searchResultPage").first(), "1.");
    // The counter is a JavaScript object in a var property, which reaches C++ wrapped in a
    // QJSValue and has to be unwrapped first.
    const int reads = panel->property("reads").value<QJSValue>().property("count").toInt();
    // A loose bound: it leaves room for rows built just outside the 720-pixel view and for
    // repeated reads, yet is far below the 3000 that reading each match would cost.
    EXPECT_LT(reads, 60);
}

}  // namespace reader_side_panel_test
