/*
 * Drives a BookBloc from small QML documents to check the binding between the two in both
 * directions. The fixture fills a catalogue, and load() builds a snippet around the fixture's own
 * bloc. Each test then calls functions declared in the snippet and reads the results back from the
 * root item's properties. Results that arrive later through the event loop are polled with
 * waitUntil before anything that depends on them is checked.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "../unit/books/CatalogueWorld.h"
#include "features/books/presentation/BookBloc.h"

namespace bloc_binding_test {

using namespace catalogue_test;

namespace {

// A QML snippet given one state machine as a required property, as a screen's component would
// have it.
class BlocBindingTest : public ::testing::Test {
protected:
    // Two of the three titles contain "kitob", so a search for it takes the list from 3 rows to 2.
    BlocBindingTest() {
        auto owned = [](BookModel b) {
            b.purchased = 1;
            return b;
        };
        world.seed({owned(book(1, "Kitob")), owned(book(2, "Daftar")), owned(book(3, "Kitobcha"))});
    }

    std::unique_ptr<QObject> load(const QByteArray& qml) {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl("qrc:/test/Binding.qml"));
        // A required property must have its value at creation, so the bloc goes in as an initial
        // property; setting it afterwards would be too late. The caller owns the root, which is
        // null when the snippet fails to compile or be created.
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"bloc", QVariant::fromValue(&bloc)}}));
        // ASSERT_TRUE cannot be used in a function that returns a value, so each test asserts on
        // the returned root itself.
        EXPECT_TRUE(root) << component.errorString().toStdString();
        return root;
    }

    // Declaration order matters: bloc is built from world's members, and engine, declared last, is
    // destroyed first, while bloc still exists.
    CatalogueWorld world;
    BookBloc bloc{*world.repository, *world.books, *world.audio, "book", PageType::books};
    QQmlEngine engine;
};

}  // namespace

TEST_F(BlocBindingTest, StatePropertiesAndTheListModelFollowEventsSentFromQml) {
    auto root = load(R"(
        import QtQuick
        import Varaqon.Core
        Item {
            required property BookBloc bloc
            property string search: bloc.search
            property bool ascending: bloc.isAscending
            property int rows: repeater.count
            property string firstTitle: repeater.count > 0 ? repeater.itemAt(0).text : ""
            Repeater {
                id: repeater
                model: bloc.list
                delegate: Item { property string text: title }
            }
            function narrow() { bloc.searchFor("kitob"); bloc.selectSorting(0); bloc.selectSorting(0) }
        })");
    ASSERT_TRUE(root);
    bloc.getPagination();
    ASSERT_TRUE(waitUntil([&] { return root->property("rows").toInt() == 3; }));

    // The second selectSorting(0) repeats the choice and turns the order round, so book 3,
    // "Kitobcha", ends up ahead of book 1, "Kitob".
    QMetaObject::invokeMethod(root.get(), "narrow");
    ASSERT_TRUE(waitUntil([&] { return root->property("rows").toInt() == 2; }));
    EXPECT_EQ(root->property("search").toString(), "kitob");
    ASSERT_TRUE(waitUntil([&] { return !root->property("ascending").toBool(); }));
    ASSERT_TRUE(waitUntil([&] { return root->property("firstTitle").toString() == "Kitobcha"; }))
        << "newest first after the second choice of the same sorting";
}

TEST_F(BlocBindingTest, ActionsPassedFromQmlAreRunWithTheOutcome) {
    auto root = load(R"(
        import QtQuick
        import Varaqon.Core
        Item {
            required property BookBloc bloc
            HighlightedMatches { id: highlighter }
            property string marked: highlighter.styledText("kit", "Kitob", "green")
            property string failure: ""
            property bool succeeded: false
            property var copy: null
            function markRead(id) {
                bloc.saveAsRead(id, function() { succeeded = true },
                                function(message) { failure = message })
            }
            function openPage() { copy = bloc.copyFor(PageType.PageType.audios, "audiobook") }
        })");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->property("marked").toString(), "<b><font color=\"green\">Kit</font></b>ob")
        << "a helper created by the screen itself";
    // Untyped parameters of a QML function are passed as QVariant, so the id has to be wrapped in
    // one for the call to match.
    QMetaObject::invokeMethod(root.get(), "markRead", Q_ARG(QVariant, 1));  // signed out
    ASSERT_TRUE(waitUntil([&] { return !root->property("failure").toString().isEmpty(); }));
    EXPECT_FALSE(root->property("succeeded").toBool());

    QMetaObject::invokeMethod(root.get(), "openPage");
    auto* page = qvariant_cast<BookBloc*>(root->property("copy"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mediaType(), "audiobook");
    EXPECT_EQ(page->pageType(), PageType::audios);
    // The QML engine's garbage collector owns the copy, so the test must not delete it; the root's
    // copy property keeps it reachable meanwhile.
    EXPECT_EQ(QQmlEngine::objectOwnership(page), QQmlEngine::JavaScriptOwnership);
}

}  // namespace bloc_binding_test
