/*
 * Checks how search events turn into messages for the lists, and how a text is split into matching
 * and plain pieces. In the first test events go into the bloc, its messages come out through the
 * searched signal of the book data source, and both the messages and the resulting state are
 * compared. The second test needs no bloc: it runs a table of queries through the splitting
 * function and then checks the markup.
 */
#include <gtest/gtest.h>

#include "CatalogueWorld.h"
#include "features/books/presentation/HighlightedMatches.h"
#include "features/books/presentation/SearchBloc.h"

namespace search_test {

using namespace catalogue_test;
using namespace search_event;

TEST(SearchBloc, RoutesTextsByPageTypeAndClearsOnlyWhatWasSearched) {
    CatalogueWorld world;
    SearchBloc bloc(*world.books);
    QList<SearchEntity> sent;
    QObject::connect(world.books.get(), &BookLocalDataSource::searched,
                     [&](const SearchEntity& message) { sent.append(message); });

    bloc.add(SearchTypeChanged{PageType::shopping});
    bloc.add(Clear{});  // nothing searched yet: nothing sent, the page type stays
    bloc.add(Search{"kitob"});
    drainEvents();
    EXPECT_EQ(sent, (QList<SearchEntity>{{"kitob", PageType::shopping}}));
    EXPECT_EQ(bloc.state(), (SearchState{"kitob", SubmissionStatus::initial, PageType::shopping}));

    // Shopping was searched with "kitob", so leaving it sends an empty search for shopping, while
    // the state moves on to authors with no text.
    bloc.pageShown(5);  // the authors page
    drainEvents();
    EXPECT_EQ(sent.last(), (SearchEntity{"", PageType::shopping}))
        << "the old page gets its list back";
    EXPECT_EQ(bloc.state(), (SearchState{"", SubmissionStatus::initial, PageType::authors}));
}

TEST(HighlightedMatches, MarksNonOverlappingMatchesIgnoringCaseButNotScript) {
    using Span = HighlightedMatches::Span;
    struct Case {
        QString query;
        QString text;
        QList<Span> spans;
    };
    // The spans of each row, joined, give the text back in its own letter case. For "aa" in "aaa"
    // the first match takes characters 0 and 1 and the search goes on at 2, so the last "a" stays
    // plain. "İ" can become two code units when lower-cased, so positions found in a lowered copy
    // would not fit the original text.
    const Case cases[] = {
        {"ab", "Abab", {{"Ab", true}, {"ab", true}}},
        {"aa", "aaa", {{"aa", true}, {"a", false}}},
        {"kit", "Yangi Kitob", {{"Yangi ", false}, {"Kit", true}, {"ob", false}}},
        {"x", "Abab", {{"Abab", false}}},
        {"", "Abab", {{"Abab", false}}},
        {"kitob", QStringLiteral("Китоб"), {{QStringLiteral("Китоб"), false}}},
        {QStringLiteral("İ"),
         QStringLiteral("aİb"),
         {{"a", false}, {QStringLiteral("İ"), true}, {"b", false}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighlightedMatches::spans(c.query, c.text), c.spans) << c.query.toStdString();

    // The text's own angle brackets are escaped, while the tags around the match stay markup.
    EXPECT_EQ(HighlightedMatches().styledText("b", "<b>", "#00A652"),
              "&lt;<b><font color=\"#00A652\">b</font></b>&gt;");
    // Each line feed gives its own break, so the empty line survives.
    EXPECT_EQ(HighlightedMatches().styledText("", "one\n\ntwo", "#00A652"), "one<br><br>two");
}

}  // namespace search_test
