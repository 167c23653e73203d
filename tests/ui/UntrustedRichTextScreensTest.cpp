#include <QTcpServer>

#include "../unit/reading/BookFiles.h"
#include "FileOpenWatch.h"
#include "ShellFixture.h"
#include "core/data/AppConfig.h"
#include "core/data/GuardedNetworkAccessFactory.h"
#include "features/reading/presentation/ReadingBloc.h"
#include "features/reading/presentation/ReadingPageModel.h"
#include "routing/AppNavigator.h"

namespace untrusted_rich_text_screens_test {

using namespace shell_test;

namespace {

// Texts a hostile book or catalogue record could hold, each with a word that stays visible:
// images and style sheets naming a listener on this machine and a marker file (in several
// spellings), an endless device, 3,000 nested tables, and an ordinary page with an Arabic
// passage.
class UntrustedRichText : public ShellTest {
protected:
    UntrustedRichText() {
        EXPECT_TRUE(listener.listen(QHostAddress::LocalHost));
        EXPECT_TRUE(watch.watching());
    }

    QStringList hostileTexts() const {
        const QString remote =
            QStringLiteral("http://127.0.0.1:%1/cover.png").arg(listener.serverPort());
        const QString file = QUrl::fromLocalFile(marker).toString();  // file:///...
        const QString path = file.mid(QStringLiteral("file:").size());
        QString tables;
        for (int level = 0; level < 3000; ++level)
            tables += QStringLiteral("<table><tr><td>");
        tables += QStringLiteral("deepest");
        return {
            "<p>remote</p><img src=\"" + remote + "\"><p style=\"background-image:url(" + remote +
                ")\">styled</p><table background=\"" + remote + "\"><tr><td>cell</td></tr></table>",
            "<p>file</p><img src=\"" + file + "\"><IMG SRC='FILE:" + path + "'><img src=" + file +
                "><img src=\"&#102;ile:" + path + "\"><img/src=\"" + file +
                "\"><link rel=\"stylesheet\" type=\"text/css\" href=\"" + file +
                "\"><p style=\"background-image:url('" + file + "')\">styled</p>",
            "<p>zero</p><img src=\"file:///dev/zero\"><img src=\"/dev/zero\">",
            tables,
            QStringLiteral("<h2>Bob</h2><p style=\"text-align:center\"><carabic>"
                           "\u0628\u0650\u0633\u0652\u0645\u0650</carabic></p><p>oxiri</p>"),
        };
    }
    static inline const QStringList kVisibleWords = {"remote", "file", "zero", "deepest", "oxiri"};

    // Nothing was fetched or read while the text was shown (a text replaced at once would
    // have its fetches cancelled before they start).
    void expectNothingTouchedBy(int index) {
        EXPECT_FALSE(waitUntil([&] { return listener.hasPendingConnections(); }, 300))
            << index << ": a request reached the listener";
        EXPECT_FALSE(watch.opened()) << index << ": the marker file was opened";
    }

    // ... and nothing asked the engine's network access.
    void expectNothingTouched() {
        drainEvents(20);
        EXPECT_FALSE(listener.hasPendingConnections()) << "a request reached the listener";
        EXPECT_FALSE(watch.opened()) << "the marker file was opened";
        auto* factory =
            dynamic_cast<GuardedNetworkAccessFactory*>(engine->networkAccessManagerFactory());
        ASSERT_NE(factory, nullptr) << "the engine's network access is guarded";
        EXPECT_EQ(factory->refusedCount(), 0) << "nothing even reached the engine's network";
    }

    TempFolder folder;
    QString marker = folder.write("marker.png", "not a picture");
    FileOpenWatch watch{marker};
    QTcpServer listener;
};

}  // namespace

// A book whose pages name remote and local images, an endless device and 3,000 nested tables
// opens, shows every page's text and touches nothing; an ordinary page keeps its markup.
TEST_F(UntrustedRichText, TheReaderShowsHostilePagesWithoutFetchingOrReadingAnything) {
    reading_test::BookFiles files;
    const QString book = files.write("hostile.db", hostileTexts());
    mount();
    AppNavigator* navigator = EngineObjects::get<AppNavigator>(engine.get());
    navigator->pushWith(QStringLiteral("qrc:/qt/qml/Varaqon/Reading/ReadingPageVertical.qml"),
                        {{QStringLiteral("bookPath"), book}});
    auto reading = [&] { return window->findChild<ReadingBloc*>(); };
    ASSERT_TRUE(
        waitUntil([&] { return reading() && reading()->status() == SubmissionStatus::success; }));

    QQuickItem* page = item("readingPage");
    for (int index = 0; index < kVisibleWords.size(); ++index) {
        ASSERT_TRUE(QMetaObject::invokeMethod(page, "jumpTo", Q_ARG(int, index)) ||
                    QMetaObject::invokeMethod(page, "jumpTo", Q_ARG(QVariant, index)));
        settle();
        const QString shown = [&] {
            QQuickItem* list = item("readerPages");
            auto* content = list->property("contentItem").value<QQuickItem*>();
            for (QQuickItem* slot : content->childItems()) {
                QQuickItem* number = findItem(slot, QStringLiteral("paperNumber"));
                if (number && number->property("text").toString() == QString::number(index + 1))
                    return findItem(slot, QStringLiteral("paperText"))->property("text").toString();
            }
            return QString();
        }();
        EXPECT_TRUE(shown.contains(kVisibleWords[index])) << index << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains("<img", Qt::CaseInsensitive)) << index;
        expectNothingTouchedBy(index);
        snapshot(QStringLiteral("hostile-page-%1").arg(index));
    }
    const QString arabic = reading()
                               ->pages()
                               ->data(reading()->pages()->index(4), ReadingPageModel::HtmlRole)
                               .toString();
    EXPECT_TRUE(arabic.contains("<span dir='rtl' lang='ar' style='font-family:MeQuran'>"))
        << arabic.toStdString();
    expectNothingTouched();
    unmount();  // the reader saves its position into the book file, which goes with the test
}

// The same texts as a catalogue record's contents: the contents tab shows their text only.
TEST_F(UntrustedRichText, TheContentsTabShowsHostileContentsWithoutFetchingOrReadingAnything) {
    engine = std::make_unique<QQmlEngine>();
    window = std::make_unique<QQuickWindow>();
    window->resize(800, 500);
    root = new AppRoot(registry, nullptr, window.get());
    root->install(*engine);
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport Varaqon.Catalogue\nBookInfoTabs {}",
                      QUrl(QStringLiteral("qrc:/qt/qml/test/Tabs.qml")));
    rootItem = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(rootItem, nullptr) << component.errorString().toStdString();
    rootItem->setParentItem(window->contentItem());
    rootItem->setParent(window.get());
    rootItem->setSize(QSizeF(800, 500));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    click(item("bookInfoTab1"));

    const QStringList texts = hostileTexts();
    for (int index = 0; index < texts.size(); ++index) {
        rootItem->setProperty("book", QVariantMap{{"mtype", "book"}, {"contents", texts[index]}});
        settle();
        const QString shown = item("bookInfoContentsText")->property("text").toString();
        EXPECT_TRUE(item("bookInfoContentsText")->isVisible()) << index;
        EXPECT_TRUE(shown.contains(kVisibleWords[index])) << index << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains("<img", Qt::CaseInsensitive)) << index;
        expectNothingTouchedBy(index);
        snapshot(QStringLiteral("hostile-contents-%1").arg(index));
    }
    expectNothingTouched();
}

// Behind the sanitiser, the engine's own network access refuses what the host rule refuses
// and every scheme but http and https, so that markup reaching a Text unsanitised still
// fetches nothing from outside this machine in a hermetic run.
TEST_F(UntrustedRichText, TheEnginesNetworkAccessRefusesOtherHostsAndSchemes) {
    const AppConfig original = AppConfig::current();
    AppConfig hermetic = original;
    hermetic.loopbackOnly = true;
    AppConfig::setCurrent(hermetic);
    engine = std::make_unique<QQmlEngine>();
    window = std::make_unique<QQuickWindow>();
    root = new AppRoot(registry, nullptr, window.get());
    root->install(*engine);
    AppConfig::setCurrent(original);
    auto* factory =
        dynamic_cast<GuardedNetworkAccessFactory*>(engine->networkAccessManagerFactory());
    ASSERT_NE(factory, nullptr);

    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        Column {
            Image { objectName: "remoteImage"; source: "http://203.0.113.7/cover.png" }
            Text {
                textFormat: Text.RichText
                text: '<img src="http://203.0.113.8/inline.png"><img src="ftp://127.0.0.1/x.png">'
            }
        })",
                      QUrl(QStringLiteral("qrc:/qt/qml/test/Unsanitised.qml")));
    rootItem = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(rootItem, nullptr) << component.errorString().toStdString();
    rootItem->setParentItem(window->contentItem());
    rootItem->setParent(window.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(waitUntil([&] { return factory->refusedCount() == 3; }, 5000))
        << factory->refusedCount();
    QQuickItem* image = item("remoteImage");
    EXPECT_TRUE(waitUntil([&] { return image->property("status").toInt() == 3; }, 5000))
        << "the image fails at once (Image.Error)";
}

}  // namespace untrusted_rich_text_screens_test
