/*
 * Drives the real shell window with clicks and typed keys, then checks what the items on screen,
 * the blocs and the recorded browser calls show. The fixture builds the services and puts them in
 * the registries before a test body runs. The test then prepares its data (titles, an announced
 * version, a database file or a fault), and only after that calls mount(), so the screens start
 * from it. Screen changes arrive asynchronously, so most checks poll through waitUntil or shows.
 * The global registry, the simulator, the localization and the accessibility switch outlive a
 * test, which is why the fixture resets or restores them around each one.
 */
#include <sqlite3.h>

#include <QAccessible>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "../unit/api/ApiTestSupport.h"
#include "Borrowed.h"
#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "TempFolder.h"
#include "features/authors/data/AuthorDataSource.h"
#include "features/authors/data/AuthorLocalDataSource.h"
#include "features/authors/data/AuthorModelAdapter.h"
#include "features/authors/data/AuthorRepositoryImpl.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/sarvoz/data/AboutSarvozDataSource.h"
#include "features/sarvoz/data/AboutSarvozRepositoryImpl.h"
#include "features/sarvoz/presentation/SarvozBloc.h"
#include "features/updater/data/UpdaterDatasourceImpl.h"
#include "features/updater/data/UpdaterRepositoryImpl.h"
#include "features/updater/domain/GetUpdaterData.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlLauncher.h"
#include "routing/PageSwitcher.h"
#include "services/DeviceInfoService.h"

namespace featured_author_screens_test {

using namespace shell_test;

namespace {

// Fixed facts about the machine and program. The version matters most: the program counts as
// 2.0.3+3, so announcing 2.0.4 makes the update button appear.
class InstalledVersion : public DeviceInfo {
public:
    QString computerName() const override { return "PC-1"; }
    qint64 memoryMegabytes() const override { return 8192; }
    QString versionText() const override { return "2.0.3+3"; }
    QString productName() const override { return "Varaqon eBook"; }
};

// Every record carries author id 2, the id behind authorCard2, so whatever is seeded through here
// appears among that author's titles. Only mtype separates an ordinary book from an audiobook.
BookModel featured(qint64 id, const QString& title, const QString& mtype = "book") {
    BookModel record;
    record.id = id;
    record.title = title;
    record.mtype = mtype;
    record.pricesum = "12000";
    record.lang = "uz";
    record.authorId = 2;
    record.author = "Сарвозбек Нуриддинов";
    record.updated = "2023-05-01 10:00:00";
    return record;
}

// The home shell with the featured-author section, the authors page and the update button
// over throw-away stores and the shared simulator. The screens' own machines (authors,
// update check, reading system, the section's lists) take their services from the global
// registry, so each test registers its own there.
class FeaturedAuthorScreens : public ShellTest {
protected:
    FeaturedAuthorScreens() {
        // The reset comes first so that the language and simulator state left by an earlier test
        // cannot leak into the objects built below.
        api_test::resetSimulatorAndLanguage();
        Localization::instance().init(&localePreference);
        authorStore = std::make_unique<AuthorLocalDataSource>(
            store->openBox<AuthorModel>(QStringLiteral("authors")));
        // The folder is passed as a callback into this fixture's own temporary folder. A test can
        // therefore put its own sarvoz.db there before mounting and have it read in place of the
        // usual content.
        aboutSource = std::make_unique<AboutSarvozDataSource>(AboutSarvozDataSource::kAssetPath,
                                                              [this] { return support.path(); });
        aboutRepository = std::make_unique<AboutSarvozRepositoryImpl>(*aboutSource);
        // This bloc goes into the shell's own registry, and sarvoz() later fetches the same
        // instance, so tests see the state the screens are showing.
        registry.registerInstance<SarvozBloc>(std::make_shared<SarvozBloc>(*aboutRepository));

        // The service receives a plain pointer to a member, which is why the destructor sets it
        // back to null before the member goes away.
        DeviceInfoService::instance().setDeviceInfo(&installed);
        ServiceLocator& global = ServiceLocator::global();
        global.registerInstance<ApiService>(borrowed(&api));
        global.registerInstance<UrlLauncher>(borrowed(&browser));
        global.registerInstance<GetUpdaterData>(borrowed(&getUpdaterData));
        global.registerInstance<AuthorRepositoryImpl>(borrowed(&authorRepository));
        global.registerInstance<AuthorLocalDataSource>(borrowed(authorStore.get()));
    }
    ~FeaturedAuthorScreens() override {
        // The window has to go first, while the services it uses are still registered and alive.
        // It cannot be left to the base class, whose destructor runs after this fixture's members
        // are already destroyed.
        unmount();
        ServiceLocator& global = ServiceLocator::global();
        global.unregister<ApiService>();
        global.unregister<UrlLauncher>();
        global.unregister<GetUpdaterData>();
        global.unregister<AuthorRepositoryImpl>();
        global.unregister<AuthorLocalDataSource>();
        DeviceInfoService::instance().setDeviceInfo(nullptr);
        QAccessible::setActive(false);
        // The simulator is shared between tests, so an announced version would otherwise make the
        // button appear in the next one.
        announceVersion({});
    }

    // Seeds five titles, four books and one audiobook, so the book grids are expected to count 4.
    // Id 213 is also an entry of the reading system, while 185 is left out on purpose for the test
    // of an unlisted title.
    void seedFeaturedTitles() {
        await(
            books->putAll({featured(213, "Ўқишни севган бола"), featured(212, "Биринчи саҳифа"),
                           featured(20, "Меҳр кўзгуси"), featured(9, "Ипак йўли карвони. 1-китоб"),
                           featured(5, "Овозли ҳикоялар", "audiobook")}));
    }

    // Makes the web site announce `version`; empty: the program's own version again.
    void announceVersion(const QString& version) {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(SimulatorProcess::shared().baseUrl() + "/_control/version"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // An empty version sends DELETE, anything else a POST whose body for 2.0.4 reads
        // {"version": "2.0.4"}. The text is inserted without escaping, so it must not contain
        // quotes or backslashes.
        QNetworkReply* reply =
            version.isEmpty()
                ? network.deleteResource(request)
                : network.post(request, R"({"version": ")" + version.toUtf8() + "\"}");
        // The manager is local to this method, so the reply has to finish before returning;
        // destroying the manager would cut the request short.
        waitUntil([reply] { return reply->isFinished(); });
        reply->deleteLater();
    }

    QString textOf(const char* objectName) {
        QQuickItem* found = item(objectName);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }

    // Visible, and no route moving in or out: the root navigator takes no input meanwhile.
    // Visible in the window, and no route or section page moving: the root navigator takes
    // no input while a route moves in or out.
    bool shows(const char* objectName) {
        return waitUntil([&] {
            // Looked up again on each poll, because the item may not exist yet or may be replaced
            // while pages change.
            QQuickItem* found = item(objectName);
            QObject* navigator = object("rootNavigator");
            if (found == nullptr || !found->isVisible() || navigator == nullptr ||
                navigator->property("busy").toBool())
                return false;
            // An item on a page that is still sliding already counts as visible, so its edges are
            // compared with the window. In a window 800 wide, an item 100 wide at x 790 ends at
            // 890 and is not accepted yet. Only the horizontal position is checked; an item below
            // the fold passes and needs reveal() before a click.
            const qreal left = found->mapToScene(QPointF(0, 0)).x();
            const qreal right = found->mapToScene(QPointF(found->width(), 0)).x();
            return left >= 0 && right <= window->width();
        });
    }

    // Scrolls the page that holds `target` until the whole of it is in sight, as a user would
    // before pressing it.
    QQuickItem* reveal(QQuickItem* target) {
        if (target == nullptr)
            return nullptr;
        for (QQuickItem* parent = target->parentItem(); parent; parent = parent->parentItem()) {
            // Qt Quick's list and grid views also derive from Flickable, and the walk stops at the
            // first match. A target inside a nested list would scroll that list, not the page
            // around it.
            if (!parent->inherits("QQuickFlickable"))
                continue;
            const auto* content = parent->property("contentItem").value<QQuickItem*>();
            // Measured in the content's own coordinates, so the result does not depend on how far
            // the page is already scrolled. With a bottom at 900 and a view 600 high, contentY
            // becomes 324 and the target ends 24 above the lower edge. A bottom at 300 would give
            // -276, which is raised to 0.
            const qreal bottom = target->mapToItem(content, QPointF(0, target->height())).y();
            parent->setProperty("contentY", qMax<qreal>(0, bottom - parent->height() + 24));
            break;
        }
        settle();
        return target;
    }

    PageSwitcher& sarvozPages() { return root->sarvozPages(); }
    SarvozBloc& sarvoz() { return registry.get<SarvozBloc>(); }

    // Declaration order matters from here on: each source, repository and use case is built from a
    // member above it, and destruction runs in reverse, so none outlives what it was built on.
    TempFolder support;
    ApiService api{api_test::simulatorConfig(), [] { return QString(); }};
    UpdaterDatasourceImpl updaterSource{api};
    UpdaterRepositoryImpl updaterRepository{updaterSource};
    GetUpdaterData getUpdaterData{updaterRepository};
    AuthorDataSource authorSource{api};
    AuthorRepositoryImpl authorRepository{authorSource};
    std::unique_ptr<AuthorLocalDataSource> authorStore;
    std::unique_ptr<AboutSarvozDataSource> aboutSource;
    std::unique_ptr<AboutSarvozRepositoryImpl> aboutRepository;
    RecordingBrowser browser;
    InstalledVersion installed;
};

}  // namespace

TEST_F(FeaturedAuthorScreens, ANewerVersionShowsTheUpdateButtonWhichOpensTheDownloadPage) {
    // Announced before mounting, so the update check already meets the newer version.
    announceVersion("2.0.4");
    QAccessible::setActive(true);
    mount();
    ASSERT_TRUE(shows("updateButtonAction"));
    EXPECT_TRUE(textOf("updateButtonAction").contains("2.0.4"));
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(item("updateButtonAction"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    click(item("updateButtonAction"));
    // Exactly one entry: a single click must not open the page twice. The recording browser stands
    // in for the desktop's, so no real window opens.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first().toString(),
              SimulatorProcess::shared().siteBaseUrl() + "/download");
}

TEST_F(FeaturedAuthorScreens, TheProgramsOwnVersionShowsNoUpdateButton) {
    mount();
    QObject* updater = object("updaterBloc");
    ASSERT_NE(updater, nullptr);
    // Waits for the check to succeed first. The button is also hidden while no answer has come, so
    // testing at once would pass without proving anything.
    ASSERT_TRUE(waitUntil(
        [&] { return updater->property("status").toInt() == int(SubmissionStatus::success); }));
    settle();
    EXPECT_FALSE(item("updateButton")->isVisible());
    // Height as well as visibility, since a hidden button that kept its height would leave a gap
    // in the layout.
    EXPECT_EQ(item("updateButton")->height(), 0);
}

TEST_F(FeaturedAuthorScreens, MainPageShowsThePortraitTheRowsAndAllOfARowOpensItsGrid) {
    seedFeaturedTitles();
    mount();
    ASSERT_TRUE(shows("sarvozPortrait"));
    EXPECT_TRUE(shows("readingSystemCard"));
    EXPECT_EQ(textOf("sarvozName"), "Sarvozbek Nuriddinov");

    // The search starts from the books row because the object name is a general one that other
    // rows may carry too.
    click(reveal(item("sarvozBooksRow")->findChild<QQuickItem*>("horizontalBookListAll")));
    ASSERT_TRUE(waitUntil([&] { return sarvozPages().page() == 1; }));
    EXPECT_EQ(sarvoz().pageEnum(), SarvozPageEnum::books);
    ASSERT_TRUE(shows("sarvozBooksPage"));
    QQuickItem* grid = item("sarvozBooksPage")->findChild<QQuickItem*>("bookGrid");
    ASSERT_NE(grid, nullptr);
    // Five titles are seeded, but the audiobook does not belong in this grid.
    EXPECT_EQ(grid->property("count").toInt(), 4);

    click(item("sarvozBooksPage")->findChild<QQuickItem*>("pageBackButton"));
    EXPECT_TRUE(waitUntil([&] { return sarvozPages().page() == 0; }));
}

TEST_F(FeaturedAuthorScreens, ReadingSystemShowsSixStagesAndMarksReadTitlesAtOnce) {
    seedFeaturedTitles();
    mount();
    click(item("readingSystemCard"));
    ASSERT_TRUE(shows("readingSystemPage"));
    for (int stage = 0; stage < 6; ++stage) {
        const QByteArray name = "readingStage" + QByteArray::number(stage);
        EXPECT_NE(item(name.constData()), nullptr) << stage;
    }
    EXPECT_TRUE(textOf("readingStageProgress").contains("17"));
    QQuickItem* first = item("readingEntry213");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->findChild<QQuickItem*>("unreadMark"), nullptr);

    // Written straight to the store while the page is open, so the mark can only change if the
    // page follows the store without being reopened.
    await(books->saveAsRead(213));
    EXPECT_TRUE(waitUntil([&] {
        // Fetched anew on each poll, as the update may rebuild the entry and leave the earlier
        // pointer dangling.
        QQuickItem* entry = item("readingEntry213");
        return entry && entry->findChild<QQuickItem*>("readMark") != nullptr;
    }));

    // A title the shop does not list says so instead of opening anything.
    click(item("readingEntry185"));
    EXPECT_TRUE(AppSnackBar::instance().shown());
    EXPECT_EQ(AppSnackBar::instance().message(), trKey("sarvoz.not_in_catalogue"));
}

TEST_F(FeaturedAuthorScreens, AboutPageListsTheSectionsAndHighlightsTheSearch) {
    // Switches to the Cyrillic texts that the checks below compare with; the fixture's starting
    // language shows Latin ones.
    Localization::instance().setLocale("uz_RU");
    mount();
    ASSERT_TRUE(waitUntil([&] { return sarvoz().state().aboutList.size() >= 5; }));
    click(item("sarvozDetails"));
    ASSERT_TRUE(shows("sarvozAboutPage"));
    ASSERT_TRUE(shows("sarvozSection1"));
    click(item("sarvozSection1"));
    // Section numbers start at 0, so sarvozSection1 is the second section.
    ASSERT_TRUE(waitUntil([&] { return sarvoz().index() == 1; }));
    EXPECT_TRUE(waitUntil([&] {
        return textOf("sarvozAboutText").contains(QStringLiteral("Ёзувчининг илк китоби"));
    }));

    // Typing a Latin word finds its Cyrillic form in the text.
    click(item("sarvozAboutSearch"));
    type("kitob");
    ASSERT_TRUE(waitUntil([&] { return sarvoz().query() == "kitob"; }));
    // The brackets matter: the section already contains "китоби", so the bare word would be found
    // without any highlighting. Matching ">китоб</" requires markup to close right after the
    // searched letters.
    EXPECT_TRUE(waitUntil([&] {
        return textOf("sarvozAboutText").contains(QStringLiteral(">китоб</"), Qt::CaseInsensitive);
    }));
    click(item("sarvozBackToHome"));
    EXPECT_TRUE(waitUntil([&] { return item("sarvozAboutPage") == nullptr; }));
    // Leaving the page must also clear the search, or the next visit would open with old
    // highlights.
    EXPECT_EQ(sarvoz().query(), "");
}

TEST_F(FeaturedAuthorScreens, ACorruptAboutDatabaseLeavesTheRestOfTheSectionWorking) {
    // Placed where the data source looks before the shell mounts, so loading fails on a file that
    // exists but is not SQLite.
    support.write("sarvoz.db", "not a database");
    seedFeaturedTitles();
    mount();
    ASSERT_TRUE(waitUntil([&] { return sarvoz().status() == SarvozStatus::failure; }));
    ASSERT_TRUE(shows("sarvozPortrait"));
    click(item("sarvozDetails"));
    EXPECT_TRUE(shows("sarvozAboutUnavailable"));
    click(item("sarvozBackToHome"));
    ASSERT_TRUE(waitUntil([&] { return item("sarvozAboutPage") == nullptr; }));
    // The failure must stay within the about page: the portrait and the reading system do not
    // depend on that database.
    ASSERT_TRUE(shows("readingSystemCard"));
    click(item("readingSystemCard"));
    EXPECT_TRUE(shows("readingSystemPage"));
}

TEST_F(FeaturedAuthorScreens, AnAboutRowWithNullColumnsIsNamedByItsPlaceAndSaysItHasNoText) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(support.filePath("sarvoz.db").toUtf8().constData(), &db), SQLITE_OK);
    const int written = sqlite3_exec(
        db,
        "CREATE TABLE sarvoz (id INTEGER, title TEXT, text TEXT, title_ru TEXT, text_ru TEXT);"
        "INSERT INTO sarvoz VALUES (1, 'Таржимаи ҳол', 'Ёзувчи ҳақида.', 'Биография', 'Об "
        "авторе.');"
        "INSERT INTO sarvoz VALUES (NULL, NULL, NULL, NULL, NULL);",
        nullptr, nullptr, nullptr);
    // The result is kept and the database closed before the assertion, since a failing ASSERT
    // returns at once and would leave the handle open.
    sqlite3_close(db);
    ASSERT_EQ(written, SQLITE_OK);
    mount();
    ASSERT_TRUE(waitUntil([&] { return sarvoz().state().aboutList.size() == 2; }));
    click(item("sarvozDetails"));
    ASSERT_TRUE(shows("sarvozSection1"));
    // The second row has no title, so its place is shown instead, counted from 1: index 1 becomes
    // "2".
    EXPECT_EQ(textOf("sarvozSection1"), trKey("sarvoz.section_number", {QStringLiteral("2")}));
    click(item("sarvozSection1"));
    ASSERT_TRUE(waitUntil([&] { return sarvoz().index() == 1; }));
    EXPECT_TRUE(shows("sarvozAboutUnavailable"));
    // The same item also reports an unreadable database, so the wording is what shows that only
    // this section is empty.
    EXPECT_EQ(textOf("sarvozAboutUnavailable"), trKey("sarvoz.empty_section"));
}

TEST_F(FeaturedAuthorScreens, AuthorsPageShowsTheCardsAndAnAuthorsTitlesAndSearchesBoth) {
    seedFeaturedTitles();
    mount();
    root->navigationBloc().select(5);
    // Author 41 has no photo and no titles: the person icon stands in for the photo.
    ASSERT_TRUE(shows("authorCard41"));
    EXPECT_NE(item("authorCard41")->findChild<QQuickItem*>("authorNoPhoto"), nullptr);
    snapshot(QStringLiteral("authors"));

    // The header search narrows the cards in either script...
    click(item("searchField"));
    type("sarvoz");
    ASSERT_TRUE(shows("authorCard2"));
    EXPECT_EQ(item("authorGrid")->property("count").toInt(), 1);

    // ...and, on the chosen author's page, the titles.
    click(item("authorCard2"));
    ASSERT_TRUE(shows("booksOfAuthorPage"));
    const auto titles = [&] { return item("authorBooksGrid")->property("count").toInt(); };
    // The search "sarvoz" is still in the header and now filters titles, none of which contains
    // it; clearing it brings back the four books.
    EXPECT_TRUE(waitUntil([&] { return titles() == 0; }));
    click(item("searchClear"));
    EXPECT_TRUE(waitUntil([&] { return titles() == 4; }));
    click(item("searchField"));
    type("mehr");
    // Latin "mehr" has to match the Cyrillic "Меҳр кўзгуси", the only seeded title with that word.
    EXPECT_TRUE(waitUntil([&] { return titles() == 1; }));
    click(item("searchClear"));
    ASSERT_TRUE(waitUntil([&] { return titles() == 4; }));
    snapshot(QStringLiteral("author"));

    click(item("booksOfAuthorPage")->findChild<QQuickItem*>("pageBackButton"));
    ASSERT_TRUE(shows("authorGrid"));
    // A grid view creates items only near its visible part, so the card may not exist until the
    // view has moved to the end.
    QMetaObject::invokeMethod(item("authorGrid"), "positionViewAtEnd");  // scrolled down
    ASSERT_TRUE(shows("authorCard41"));
    click(item("authorCard41"));
    ASSERT_TRUE(shows("booksOfAuthorPage"));
    EXPECT_TRUE(shows("authorBooksEmpty"));
    EXPECT_EQ(titles(), 0);
}

// With nothing stored and the shop's list unreadable, the authors page says what failed and
// why, and its retry button (reached with Tab, pressed with Enter) shows the cards once the
// shop answers again.
TEST_F(FeaturedAuthorScreens, AuthorsPageThatCannotLoadSaysSoAndRetries) {
    // Armed before mounting so that the first load already fails, and kept in force until
    // clearFaults() below.
    SimulatorProcess::shared().armFault("/api/v2/author", "http500", -1);
    mount();
    root->navigationBloc().select(5);
    ASSERT_TRUE(shows("authorsRetry"));
    EXPECT_EQ(textOf("authorsErrorText"), "Mualliflar roʻyxatini yuklab boʻlmadi");
    EXPECT_EQ(textOf("authorsErrorReason"), trKey("toast.format_error"));
    snapshot(QStringLiteral("authors-failed"));

    SimulatorProcess::shared().clearFaults();
    QQuickItem* retry = item("authorsRetry");
    // The limit turns an unreachable button into a failed assertion instead of an endless loop.
    for (int presses = 0; presses < 60 && !retry->hasActiveFocus(); ++presses)
        press(Qt::Key_Tab);
    ASSERT_TRUE(retry->hasActiveFocus()) << "the keyboard reaches the retry button";
    press(Qt::Key_Return);
    ASSERT_TRUE(shows("authorCard41"));
    // The error item stays in the tree after a successful retry, so its visibility is checked
    // rather than its absence.
    EXPECT_FALSE(item("authorsError")->isVisible());
}

}  // namespace featured_author_screens_test
