/*
 * Drives the book, shop, discount, favourites and order pages of a mounted QML shell with clicks
 * and keys, and compares what they show with the local book store and the expected texts. The
 * fixture builds the data layers over the simulator, registers them where the pages look them up,
 * and takes them away again afterwards. A test arms faults and signs in first, then mounts, then
 * opens a page by index. Work finishes asynchronously, so tests poll with waitUntil() before they
 * check. The simulator, the locale and the current config outlive a single test, so what a test
 * changes in them has to be put back.
 */
#include <QAccessible>
#include <QRegularExpression>
#include <algorithm>

#include "Borrowed.h"
#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "SimulatorProcess.h"
#include "TempFolder.h"
#include "VirtualClock.h"
#include "core/data/AppConfig.h"
#include "core/extensions/StringExtension.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/BookRepository.h"
#include "features/books/presentation/BookBloc.h"
#include "features/books/presentation/BookPageRouter.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "features/shop/presentation/ShoppingBloc.h"
#include "platform/UrlLauncher.h"
#include "utils/FileService.h"
#include "utils/Translate.h"

namespace catalogue_screens_test {

using namespace shell_test;
using namespace std::chrono_literals;

namespace {

// Matches one character of the Cyrillic block U+0400 to U+04FF, so contains() tells whether any
// Cyrillic letter is left in a text.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The home shell over the shared simulator with the demo account signed in: the catalogue is
// fetched at start as the program does. The page objects that screens build for themselves
// find the catalogue store, the audio store and the payments repository in the process-wide
// registry, which lends them the fixture's for the test's duration. Payment checks wait on a
// virtual clock; the browser only records the addresses it is asked to open.
class CatalogueScreens : public ShellTest {
protected:
    // Runs after the member initialisers, so LOCALAPPDATA already points at the temporary folder
    // when FileService starts, and the config in force before has been saved in `original`. The
    // new config must be current before ApiService is built from it. The layers then go up in
    // order, each taking a reference to the one below: service, remote source, repository, use
    // cases, bloc.
    CatalogueScreens() {
        simulator.clearFaults();
        await(FileService::instance().init());
        AppConfig config = original;
        config.apiBaseUrl = simulator.apiBaseUrl();
        config.siteBaseUrl = simulator.siteBaseUrl();
        AppConfig::setCurrent(config);
        api = std::make_shared<ApiService>(config);
        remote = std::make_unique<BookRemoteDataSource>(*api);
        repository = std::make_shared<BookRepository>(*remote);
        paymentsRemote = std::make_unique<PaymentsRemoteDataSource>(*api);
        paymentsRepository = std::make_shared<PaymentsRepository>(*paymentsRemote);
        payments = std::make_shared<PaymentsBloc>(
            GetPayments(*paymentsRepository), PurchaseUseCase(*paymentsRepository), *books, clock);
        // Both registries get the same objects, so a page that looks something up for itself works
        // on the same store and blocs as the shell. The stores, the browser and FileService are
        // owned elsewhere and are only lent here.
        for (ServiceLocator* r : {&registry, &locator()}) {
            r->registerInstance<ApiService>(api);
            r->registerInstance<BookRepository>(repository);
            r->registerInstance<BookLocalDataSource>(borrowed(books.get()));
            r->registerInstance<AudioLocalDataSource>(borrowed(audio.get()));
            r->registerInstance<PaymentsRepository>(paymentsRepository);
            r->registerInstance<PaymentsBloc>(payments);
            r->registerInstance<UrlLauncher>(borrowed(&browser));
            r->registerInstance<FileService>(borrowed(&FileService::instance()));
        }
        // Goes into the process-wide registry alone, so the destructor has to unregister it there
        // as well.
        locator().registerInstance<GetPayments>(std::make_shared<GetPayments>(*paymentsRepository));
    }

    // The shell is unmounted first, while the services its pages use are still registered.
    // Everything the constructor put into the process-wide registry must be named here: an entry
    // added there and forgotten here would stay registered for the next test. Restoring the config
    // and clearing the faults keeps this test's server settings from leaking too.
    ~CatalogueScreens() override {
        unmount();
        locator().unregister<ApiService>();
        locator().unregister<BookRepository>();
        locator().unregister<BookLocalDataSource>();
        locator().unregister<AudioLocalDataSource>();
        locator().unregister<PaymentsRepository>();
        locator().unregister<PaymentsBloc>();
        locator().unregister<UrlLauncher>();
        locator().unregister<GetPayments>();
        locator().unregister<FileService>();
        AppConfig::setCurrent(original);
        simulator.clearFaults();
    }

    // Writes the session straight into the preferences instead of going through a login form. Call
    // it before mount(), as the shell is expected to start with the account already known. The
    // token appears again in the purchase address that the buying test checks.
    void signIn() {
        await(AppPref::putString(AppPref::kToken, QStringLiteral("demo-token")));
        await(AppPref::putObject({{"token", "demo-token"},
                                  {"username", "demo@varaqon.uz"},
                                  {"first_name", "Demo"},
                                  {"last_name", "Foydalanuvchi"}}));
    }

    // Mounts the shell signed in and waits until the catalogue is stored with the demo
    // account's purchases.
    void mountSignedIn() {
        signIn();
        mount();
        // Both conditions are needed: success alone says the fetch ended, while the second proves
        // that purchases have reached the store. A failed ASSERT leaves only this helper, not the
        // test that called it.
        ASSERT_TRUE(waitUntil([&] {
            return root->shoppingBloc()->status() == SubmissionStatus::success &&
                   !books->getBoughtBooks(false, "", "").isEmpty();
        }));
    }

    // Indices count from zero. Those used here are 1 for the user's books, 3 for the shop, 4 for
    // discounts, 6 for favourites, 7 for read books and 8 for the order history. The final
    // settle() gives the new page time to be laid out before a test looks for its items.
    void openPage(int index) {
        root->navigationBloc().select(index);
        ASSERT_TRUE(waitUntil([&] { return root->navigationBloc().index() == index; }));
        settle();
    }

    // The tiles of the shown grid, in reading order (row by row).
    QList<QQuickItem*> tiles() {
        settle();
        QList<QQuickItem*> found;
        QQuickItem* grid = item("bookGrid");
        if (grid == nullptr)
            return found;
        // Only the delegates of the model's current rows: a grid that reuses its delegates keeps
        // released ones in a pool, hidden from the scene but still its children.
        const int count = grid->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            QQuickItem* cell = nullptr;
            QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell),
                                      Q_ARG(int, row));
            // A row with no delegate at the moment, such as one scrolled far out of view, gives
            // null and is skipped. The result can therefore be shorter than the model.
            if (cell != nullptr)
                collectTiles(cell, found);
        }
        // Sorts by scene position, top to bottom and then left to right: tiles at (260, 0), (0,
        // 300) and (0, 0) come out as (0, 0), (260, 0), (0, 300). Tiles of one row must share
        // exactly the same y, which is why the layout has to be settled first.
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            const QPointF pa = a->mapToScene({0, 0});
            const QPointF pb = b->mapToScene({0, 0});
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return found;
    }
    // Walks the whole subtree, since the tile may sit at any depth in its delegate. isVisible() is
    // also false when a parent is hidden, so tiles under a hidden parent are left out.
    static void collectTiles(QQuickItem* from, QList<QQuickItem*>& found) {
        if (from->objectName().startsWith(QLatin1String("bookTile_")) && from->isVisible())
            found.append(from);
        for (QQuickItem* child : from->childItems())
            collectTiles(child, found);
    }
    // Reads the grid afresh on each call, so it can be polled inside waitUntil() and compared
    // directly with an expected order.
    QList<qint64> shownIds() {
        QList<qint64> list;
        for (QQuickItem* tile : tiles())
            list.append(tile->property("bookId").toLongLong());
        return list;
    }
    // Gives the titles as the tiles display them, already in the script of the current language,
    // not as the store holds them.
    QStringList shownTitles() {
        QStringList list;
        for (QQuickItem* tile : tiles())
            list.append(tile->property("title").toString());
        return list;
    }
    // Finds a tile by the id in its object name, for example bookTile_9001, and gives null when
    // there is none. The temporary byte array lives until item() returns, so the pointer passed to
    // it stays valid.
    QQuickItem* tile(qint64 id) {
        return item(QByteArray("bookTile_" + QByteArray::number(id)).constData());
    }
    // Searches below one item only. Names such as favoriteButton or bookPrice occur in every tile,
    // so a search of the whole window could find another title's control.
    static QQuickItem* child(QQuickItem* from, const char* objectName) {
        return findItem(from, QString::fromLatin1(objectName));
    }
    QString text(const char* objectName) {
        QQuickItem* found = item(objectName);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }
    // False both for an item that does not exist and for one that is hidden, so
    // EXPECT_FALSE(shown(...)) accepts either.
    bool shown(const char* objectName) {
        QQuickItem* found = item(objectName);
        return found != nullptr && found->isVisible();
    }

    // The key is the part after the prefix: "sort.name" clicks the item sortEntry_sort.name. The
    // menu entry has to be visible before it can be clicked. The function does not wait for the
    // new order, so callers poll the grid themselves.
    void chooseSorting(const char* key) {
        const QByteArray entry = QByteArray("sortEntry_").append(key);
        click(item("sortButton"));
        ASSERT_TRUE(waitUntil([&] { return shown(entry.constData()); }));
        click(item(entry.constData()));
        drainEvents(10);
    }

    // Works out the expected order from the store, independently of the grid, so the two can be
    // compared id by id. Only records of type "book" are asked for, in line with what the books
    // page is expected to list at start.
    QList<qint64> ownedBookIds(
        const std::function<bool(const BookEntity&, const BookEntity&)>& less) {
        QList<BookEntity> owned = books->getBoughtBooks(false, "", "book");
        std::sort(owned.begin(), owned.end(), less);
        QList<qint64> list;
        for (const BookEntity& book : owned)
            list.append(book.id);
        return list;
    }

    // One simulator process serves all tests, so a fault armed by one test would still be there
    // for the next unless it is cleared.
    SimulatorProcess& simulator = SimulatorProcess::shared();
    TempFolder local;
    // Must stay below `local`, whose path it reads: members are initialised in the order they are
    // declared.
    ScopedEnv env{"LOCALAPPDATA", local.path().toUtf8()};
    // Taken before the constructor body replaces the current config; the destructor puts it back.
    const AppConfig original = AppConfig::current();
    // Declared in the order in which the constructor builds them, since each layer refers to the
    // one before it.
    std::shared_ptr<ApiService> api;
    std::unique_ptr<BookRemoteDataSource> remote;
    std::shared_ptr<BookRepository> repository;
    std::unique_ptr<PaymentsRemoteDataSource> paymentsRemote;
    std::shared_ptr<PaymentsRepository> paymentsRepository;
    // Stands still until a test advances it, so the wait between payment checks takes no real
    // time.
    VirtualClock clock;
    std::shared_ptr<PaymentsBloc> payments;
    RecordingBrowser browser;
};

}  // namespace

// Compares the grid with orders computed from the store for each sorting, then narrows it by the
// downloaded filter and by the header search. The owned ids taken at the start serve as the
// reference throughout.
TEST_F(CatalogueScreens, BooksPageListsOwnedTitlesSortsFiltersAndSearches) {
    mountSignedIn();
    // Alt+2 leads to the same page as index 1, as the shortcut counts from one.
    press(Qt::Key_2, Qt::AltModifier);
    // The timestamps are text with the year first, as in "2030-01-01 00:00:00", so comparing them
    // as text also puts them in time order.
    const auto byUpdated = [](const BookEntity& a, const BookEntity& b) {
        return a.updated < b.updated;
    };
    const QList<qint64> owned = ownedBookIds(byUpdated);
    // With fewer titles, several of the sortings below could give the same sequence and the
    // comparisons would prove little.
    ASSERT_GE(owned.size(), 3);
    ASSERT_TRUE(waitUntil([&] { return shownIds() == owned; })) << "oldest first at start";
    EXPECT_EQ(text("sortLabel"), "Saralash");
    EXPECT_FALSE(shown("priceLine")) << "the user's books show no prices";

    struct Step {
        const char* entry;
        std::function<bool(const BookEntity&, const BookEntity&)> less;
    };
    // Compares the Latin spelling, so Cyrillic and Latin titles fall into one alphabet instead of
    // two separate blocks.
    const auto byName = [](const BookEntity& a, const BookEntity& b) {
        return Translate::toLatin(a.title) < Translate::toLatin(b.title);
    };
    // Compares numbers, not text: as text "12000" would come before "9000".
    const auto byPrice = [](const BookEntity& a, const BookEntity& b) {
        return BookEntity::priceValue(a.pricesum) < BookEntity::priceValue(b.pricesum);
    };
    // Swaps the arguments rather than negating the result. Negation would make two equal titles
    // each come before the other, which std::sort does not allow.
    const auto reversed = [](auto less) {
        return [less](const BookEntity& a, const BookEntity& b) { return less(b, a); };
    };
    // The steps build on one another and cannot be reordered freely. Choosing the price twice
    // running turns its order round, and the name and time sortings chosen after that are expected
    // in descending order.
    for (const Step& step :
         {Step{"sort.name", byName}, Step{"sort.priced", byPrice},
          Step{"sort.priced", reversed(byPrice)}, Step{"sort.name", reversed(byName)},
          Step{"sort.time", reversed(byUpdated)}}) {
        SCOPED_TRACE(step.entry);
        chooseSorting(step.entry);
        ASSERT_TRUE(waitUntil([&] { return shownIds() == ownedBookIds(step.less); }));
    }
    // The label read "Saralash" before anything was chosen and now names the last sorting picked.
    EXPECT_EQ(text("sortLabel"), "Sana boʻyicha");

    // Only downloaded: nothing is on this computer yet, then one title's file is.
    click(item("secondChoice"));
    ASSERT_TRUE(waitUntil([&] { return shownIds().isEmpty(); }));
    EXPECT_TRUE(shown("bookListMessage"));
    EXPECT_EQ(text("bookListMessageText"), "Bu kompyuterda yuklab olingan kitoblar yoʻq");
    const QString path = FileService::instance().getBookPath(owned.first());
    // QFile creates a file but not its missing folders, so the path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SQLite format 3");
    // Closing writes the buffered bytes out, so the file has its content before the filter looks
    // for it.
    file.close();
    // Going to the first chip and back applies the filter anew now that the file exists. Waiting
    // for the full list in between makes sure the first switch took effect before the second
    // click.
    click(item("firstChoice"));
    ASSERT_TRUE(waitUntil([&] { return shownIds().size() == owned.size(); }));
    click(item("secondChoice"));
    ASSERT_TRUE(waitUntil([&] { return shownIds() == QList<qint64>{owned.first()}; }));
    click(item("firstChoice"));
    ASSERT_TRUE(waitUntil([&] { return shownIds().size() == owned.size(); }));

    // The header search narrows the shown page; a query matching nothing says so.
    const QString title = Translate::toLatin(books->getBookById(owned.last())->title).toLower();
    // Takes the first run of plain Latin letters, at most five of them: "mehrobdan chayon" gives
    // "mehro", and "1984 roman" gives "roman" because empty sections are skipped. This leaves only
    // letters that can be typed as simple keys.
    const QString query =
        title.section(QRegularExpression("[^a-z]"), 0, 0, QString::SectionSkipEmpty).left(5);
    ASSERT_GE(query.size(), 3) << title.toStdString();
    click(item("inputFieldText"));
    type(query);
    ASSERT_TRUE(waitUntil([&] { return shownIds().contains(owned.last()); }));
    // Other titles may match the same letters, so each one shown is checked instead of expecting a
    // single result.
    for (qint64 id : shownIds())
        EXPECT_TRUE(Translate::toLatin(books->getBookById(id)->title).toLower().contains(query));
    // The field still has the focus, so the letters are added to the query: "mehro" becomes
    // "mehroqqq", which no title is expected to contain.
    press(Qt::Key_Q);
    press(Qt::Key_Q);
    press(Qt::Key_Q);
    ASSERT_TRUE(waitUntil([&] { return shownIds().isEmpty(); }));
    EXPECT_EQ(text("bookListMessageText"), "Hech narsa topilmadi");
    snapshot(QStringLiteral("books-not-found"));
}

// Marks the first owned title on the books page, finds it alone among the favourites, and unmarks
// it there. The exact comparison with one id also means the account must start without favourites.
TEST_F(CatalogueScreens, FavouriteButtonMovesATitleIntoTheFavouritesAndBack) {
    mountSignedIn();
    openPage(1);
    ASSERT_TRUE(waitUntil([&] { return !shownIds().isEmpty(); }));
    const qint64 id = shownIds().first();
    QQuickItem* button = child(tile(id)->parentItem(), "favoriteButton");
    ASSERT_NE(button, nullptr);
    click(button);
    // The store is the proof that the mark was saved; the tile's own property is checked only
    // after that.
    ASSERT_TRUE(waitUntil([&] { return books->getBookById(id)->isFavorite; }));
    EXPECT_TRUE(tile(id)->property("isFavorite").toBool()) << "the tile shows the filled mark";

    openPage(6);
    ASSERT_TRUE(waitUntil([&] { return shownIds() == QList<qint64>{id}; }));
    EXPECT_TRUE(shown("priceLine")) << "favourites show prices";
    // The tile is looked up again, since the favourites page has replaced the page on which the
    // first button was found.
    click(child(tile(id)->parentItem(), "favoriteButton"));
    ASSERT_TRUE(waitUntil([&] { return shownIds().isEmpty(); }));
    EXPECT_EQ(text("bookListMessageText"), "Saralanganlar roʻyxati boʻsh");
    EXPECT_FALSE(books->getBookById(id)->isFavorite);
}

// Follows a purchase from end to end: the tile opens the page, the button sends the browser to the
// shop's site, the payment is made there, and polling brings the result back into the open page
// and the shop.
TEST_F(CatalogueScreens, ATileOpensTheBookPageAndBuyingMakesTheTitlePurchased) {
    mountSignedIn();
    openPage(3);
    ASSERT_TRUE(waitUntil([&] { return !shownIds().isEmpty(); }));
    EXPECT_TRUE(shown("priceLine"));
    // An e-book for sale (the audiobooks' owner buttons are another page's).
    qint64 id = -1;
    for (qint64 shownId : shownIds()) {
        if (books->getBookById(shownId)->mtype == "book") {
            id = shownId;
            break;
        }
    }
    ASSERT_NE(id, -1);
    // A copy, because the purchase changes the stored record while the checks below still need the
    // title and price from before it.
    const BookEntity record = *books->getBookById(id);
    click(tile(id));
    QObject* page = dialog("bookInfoPage");
    ASSERT_NE(page, nullptr);
    // A popup reports `opened` only once its opening transition has finished, so its contents are
    // read after that.
    ASSERT_TRUE(waitUntil([&] { return page->property("opened").toBool(); }));
    EXPECT_EQ(text("bookInfoTitle"), translate(record.title, record.lang));
    EXPECT_EQ(text("bookInfoPrice"), "Narxi " + record.pricesum + " soʻm");
    EXPECT_TRUE(shown("buyButton"));
    EXPECT_FALSE(shown("bookInfoOwned"));
    snapshot(QStringLiteral("book-for-sale"));

    click(item("buyButton"));
    // Nothing really opens: the recorder keeps the address, which must carry the session token
    // from signIn() and the id of this one title.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first().toString(),
              simulator.siteBaseUrl() + "/newapi/order/buymedias?sessionID=demo-token&ids=" +
                  QString::number(id) + "&format=html");
    ASSERT_TRUE(waitUntil([&] { return shown("paymentCheck"); }));

    // The user pays on the site; the next poll finds the title purchased.
    int status = 0;
    // Plays the user's part by calling the payment address directly, outside the application,
    // which can learn of it only by polling.
    simulator.getBlocking(QStringLiteral("/site/newapi/order/pay?sessionID=demo-token&ids=%1"
                                         "&paysys=c")
                              .arg(id),
                          &status);
    ASSERT_EQ(status, 200);
    // The poll must already be asleep on the virtual clock. Time advanced earlier would pass with
    // nobody waiting, and a sleep begun later would then never end.
    ASSERT_TRUE(waitUntil([&] { return clock.pendingSleepers() == 1; }));
    clock.advance(3s);
    ASSERT_TRUE(waitUntil([&] { return shown("bookInfoOwned"); }));
    EXPECT_TRUE(waitUntil([&] { return page->property("opened").toBool(); }))
        << "opened again on the purchased record";
    EXPECT_FALSE(shown("buyButton"));
    EXPECT_EQ(text("bookInfoTitle"), translate(record.title, record.lang));
    EXPECT_TRUE(AppSnackBar::instance().success());
    EXPECT_EQ(AppSnackBar::instance().message(), "Sotib olingan");
    EXPECT_FALSE(shownIds().contains(id)) << "the shop no longer offers it";

    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !page->property("visible").toBool(); }));
}

// Checks each tile on the discounts page against its stored record: a visible badge, and the old
// price with its currency in a struck-out font.
TEST_F(CatalogueScreens, DiscountsShowBadgesAndStruckOldPrices) {
    mountSignedIn();
    openPage(4);
    ASSERT_TRUE(waitUntil([&] { return !shownIds().isEmpty(); }));
    for (QQuickItem* shownTile : tiles()) {
        const qint64 id = shownTile->property("bookId").toLongLong();
        const BookEntity record = *books->getBookById(id);
        SCOPED_TRACE(id);
        EXPECT_TRUE(record.hasDiscount());
        QQuickItem* badge = child(shownTile, "discountBadge");
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(badge->isVisible());
        QQuickItem* old = child(shownTile, "bookOldPrice");
        EXPECT_TRUE(old->isVisible());
        EXPECT_EQ(old->property("text").toString(), record.oldPrice + " soʻm");
        EXPECT_TRUE(old->property("font").value<QFont>().strikeOut());
    }
    // On this page the second chip selects audiobooks, whereas on the books page the same object
    // name means downloaded titles.
    click(item("secondChoice"));
    ASSERT_TRUE(waitUntil([&] {
        const QList<qint64> list = shownIds();
        return std::all_of(list.begin(), list.end(),
                           [&](qint64 id) { return books->getBookById(id)->mtype == "audiobook"; });
    }));
}

// Opens one order and compares its dialog with the data behind it, then makes the history fail on
// a fresh shell and recovers through the retry button.
TEST_F(CatalogueScreens, OrderHistoryListsTheOrdersAndTheirTitles) {
    mountSignedIn();
    openPage(8);
    // Set inside the polling lambda, so it holds the visible, filled list once the wait succeeds.
    // It must not be used after unmount() below.
    QQuickItem* list = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        list = item("paymentsList");
        return list != nullptr && list->isVisible() && list->property("count").toInt() > 0;
    }));
    // Kept as a plain number, so it can still be compared after the shell has been rebuilt.
    const int orders = list->property("count").toInt();
    ASSERT_TRUE(waitUntil([&] { return item("paymentRow") != nullptr; }));
    click(item("paymentRow"));
    QObject* details = dialog("paymentInfoDialog");
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(waitUntil([&] { return details->property("opened").toBool(); }));
    EXPECT_TRUE(text("paymentInfoTitle").startsWith("ID "));
    const QVariantList media = details->property("order").toMap().value("media").toList();
    EXPECT_FALSE(media.isEmpty());
    // The dialog must show one line for each title in the order's media list.
    EXPECT_EQ(item("paymentInfoLines")->property("count").toInt(), media.size());
    click(item("paymentInfoBack"));
    ASSERT_TRUE(waitUntil([&] { return !details->property("visible").toBool(); }));
    EXPECT_GE(orders, 1);

    // A history that cannot be loaded says so and can be asked again.
    simulator.armFault("/api/v2/user/order-history", "http500", -1);
    unmount();
    mount();
    openPage(8);
    ASSERT_TRUE(waitUntil([&] { return shown("paymentsRetry"); }));
    EXPECT_EQ(text("paymentsMessageText"), "Toʻlovlar tarixini yuklab boʻlmadi");
    simulator.clearFaults();
    click(item("paymentsRetry"));
    ASSERT_TRUE(waitUntil([&] {
        // Looked up again because the earlier list went away with the first shell. The same count
        // as before shows that the whole history came back.
        QQuickItem* reloaded = item("paymentsList");
        return reloaded && reloaded->isVisible() && reloaded->property("count").toInt() == orders;
    }));
}

// Starts in Cyrillic Uzbek, switches to Latin through the menu, and expects tiles already on
// screen to change without the page being reopened.
TEST_F(CatalogueScreens, ALanguageSwitchRedrawsTheShownTitlesInTheNewScript) {
    Localization::instance().setLocale(QStringLiteral("uz_RU"));
    mountSignedIn();
    openPage(1);
    ASSERT_TRUE(waitUntil([&] { return shownTitles().join("").contains(kCyrillic); }))
        << "the demo account owns Uzbek Cyrillic titles";
    QStringList uzbek;
    for (qint64 id : shownIds()) {
        // Russian titles keep their Cyrillic letters in either locale, so they are left out of the
        // check.
        if (books->getBookById(id)->lang != "ru")
            uzbek.append(QString::number(id));
    }
    ASSERT_FALSE(uzbek.isEmpty());

    click(item("languageSwitch"));
    click(item("languageEntry_uz_UZ"));
    ASSERT_EQ(Localization::instance().locale(), "uz_UZ");
    // Lets the bindings that depend on the locale run before the tiles are read.
    drainEvents(5);
    for (const QString& id : uzbek) {
        const QString title = tile(id.toLongLong())->property("title").toString();
        EXPECT_FALSE(title.contains(kCyrillic)) << title.toStdString();
    }
    EXPECT_EQ(text("sortLabel"), "Saralash");
    // The locale belongs to the process, and other tests here compare Latin Uzbek texts, so it
    // must be set back.
    Localization::instance().setLocale(QStringLiteral("uz_UZ"));
}

// Covers two kinds of bad input: a server that answers with an error, and records in the store
// that cannot be shown normally.
TEST_F(CatalogueScreens, BadRecordsAndAnUnreachableServerShowClearStates) {
    // The server is down: nothing is stored, the shop and the books page say so and offer a
    // retry, which lists the catalogue once the server answers again.
    simulator.armFault("/api/v2/media", "http500", -1);
    signIn();
    mount();
    ASSERT_TRUE(
        waitUntil([&] { return root->shoppingBloc()->status() == SubmissionStatus::failure; }));
    openPage(3);
    ASSERT_TRUE(waitUntil([&] { return shown("bookListRetry"); }));
    EXPECT_EQ(text("bookListMessageText"), "Katalogni serverdan yuklab boʻlmadi");
    snapshot(QStringLiteral("shop-server-down"));
    openPage(1);
    ASSERT_TRUE(waitUntil([&] { return shown("bookListRetry"); }));
    simulator.clearFaults();
    // The retry is pressed on the books page, and the signed-in account's own titles then fill
    // that same page.
    click(item("bookListRetry"));
    ASSERT_TRUE(waitUntil([&] { return !shownIds().isEmpty(); }));
    EXPECT_FALSE(shown("bookListMessage"));

    // Records the shop should not have sent: an unreadable price, a cover that is no image, a
    // title of 500 characters.
    const QString longTitle = QString(500, QLatin1Char('k'));
    // Builds a minimal e-book for sale. No cover is set, so a title has none unless the caller
    // adds it.
    auto record = [](qint64 id, const QString& title, const QString& price, const QString& old) {
        BookModel model;
        model.id = id;
        model.title = title;
        model.mtype = "book";
        model.lang = "uz";
        model.pricesum = price;
        model.oldPrice = old;
        model.updated = "2030-01-01 00:00:00";
        return model;
    };
    BookModel brokenCover = record(9002, "Broken cover", "1000", "");
    // The address answers with plain bytes, so the download itself works and only decoding the
    // picture can fail.
    brokenCover.image = simulator.baseUrl() + "/files/aws/test/bytes?size=100";
    // Written straight into the store, past the server, to put the shop page in front of records
    // it would not normally receive.
    await(books->putAll({record(9001, "Unreadable price", "12 ming", "30000"), brokenCover,
                         record(9003, longTitle, "5000", "")}));
    openPage(3);
    ASSERT_TRUE(waitUntil([&] { return tile(9001) && tile(9002) && tile(9003); }));
    QQuickItem* unreadable = tile(9001)->parentItem();
    EXPECT_EQ(child(unreadable, "bookPrice")->property("text").toString(), "Narxi nomaʼlum");
    // If "12 ming" were taken as 0, the drop from the old price of 30000 would be (30000 - 0) /
    // 30000, or 100 %.
    EXPECT_FALSE(child(unreadable, "discountBadge")->isVisible())
        << "no 100 % badge for a price that cannot be read";
    // The picture loads asynchronously, so the placeholder appears only after the load has failed
    // and has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return child(tile(9002), "noPhoto") != nullptr; }))
        << "a cover that is no image shows the no-photo picture";
    EXPECT_NE(child(tile(9001), "noPhoto"), nullptr) << "so does a title without a cover";
    QQuickItem* title = child(tile(9003), "bookTitle");
    // The 500 letters contain no space to break at, yet the title must stay within two lines and a
    // height of 60 and be cut off, so that it cannot push the tile's other parts away.
    EXPECT_LE(title->property("lineCount").toInt(), 2);
    EXPECT_TRUE(title->property("truncated").toBool());
    EXPECT_LE(title->height(), 60);
    snapshot(QStringLiteral("shop-bad-records"));
}

// Checks that each kind of emptiness has its own message. None of these pages may offer a retry,
// since the catalogue itself was loaded successfully.
TEST_F(CatalogueScreens, EmptyListsSayWhyTheyAreEmpty) {
    // Signed out, the catalogue is fetched but nothing is owned.
    mount();
    ASSERT_TRUE(
        waitUntil([&] { return root->shoppingBloc()->status() == SubmissionStatus::success; }));
    struct Page {
        int index;
        const char* text;
    };
    for (const Page& page :
         {Page{1, "Sizda hali kitoblar yoʻq"}, Page{6, "Saralanganlar roʻyxati boʻsh"},
          Page{7, "Oʻqilgan kitoblar hali yoʻq"}}) {
        SCOPED_TRACE(page.index);
        openPage(page.index);
        ASSERT_TRUE(waitUntil([&] { return shown("bookListMessage"); }));
        EXPECT_TRUE(shownIds().isEmpty());
        EXPECT_EQ(text("bookListMessageText"), page.text);
        EXPECT_FALSE(shown("bookListRetry"));
    }

    // Every title bought: the shop has nothing left to offer.
    for (const BookEntity& book : books->getShoppingBooks(false, "", ""))
        await(books->purchased(book.id));
    openPage(3);
    ASSERT_TRUE(waitUntil([&] { return shown("bookListMessage"); }));
    EXPECT_TRUE(shownIds().isEmpty());
    EXPECT_EQ(text("bookListMessageText"), "Siz barcha kitoblarni sotib olgansiz");
}

// The grid's columns and the horizontal row's slots follow the width; the section header's
// clear icon shows while the search holds text and empties it.
TEST_F(CatalogueScreens, SharedControlsFollowTheirWidthAndClearTheirSearch) {
    mount();
    // Uses the shell's engine, in which the catalogue module's types can be imported.
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import Varaqon.Catalogue
        Column {
            property int clears: 0
            BookSectionHeader { objectName: "sectionHeader"; width: 360; onCleared: parent.clears++ }
            BookListPage { objectName: "narrowGrid"; width: 256; height: 50 }
            BookListPage { objectName: "twoColumnGrid"; width: 514; height: 50 }
            HorizontalBookList { objectName: "emptyRow"; width: 1040 }
        })",
                      QUrl(QStringLiteral("qrc:/qt/qml/test/Controls.qml")));
    ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
    auto* controls = qobject_cast<QQuickItem*>(component.create(engine->rootContext()));
    ASSERT_NE(controls, nullptr);
    // An item made from C++ has no visual parent and is not drawn until it gets one.
    controls->setParentItem(rootItem);
    controls->setZ(100);  // over the shell, where clicks reach it
    settle();

    EXPECT_EQ(item("narrowGrid")->property("columns").toInt(), 1);
    EXPECT_EQ(item("twoColumnGrid")->property("columns").toInt(), 2);
    QList<QQuickItem*> placeholders;
    // A std::function rather than `auto`, because the lambda has to call itself by name.
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* from) {
        if (from->objectName() == QLatin1String("loadingBookTile") && from->isVisible())
            placeholders.append(from);
        for (QQuickItem* child : from->childItems())
            collect(child);
    };
    // A row makes its tiles after the window has drawn it once.
    ASSERT_TRUE(waitUntil([&] { return item("emptyRow")->property("tilesMade").toBool(); }));
    settle();
    collect(item("emptyRow"));
    // The row is 1040 wide and 1040 / 260 = 4, so four loading tiles fill it exactly.
    EXPECT_EQ(placeholders.size(), 4) << "four slots of 260 while the list is empty";

    EXPECT_FALSE(shown("bookSectionClear"));
    click(item("bookSectionSearch"));
    type(QStringLiteral("kitob"));
    ASSERT_TRUE(waitUntil([&] { return shown("bookSectionClear"); }));
    EXPECT_EQ(item("sectionHeader")->property("text").toString(), "kitob");
    click(item("bookSectionClear"));
    EXPECT_EQ(item("sectionHeader")->property("text").toString(), QString());
    EXPECT_FALSE(shown("bookSectionClear"));
    // The counter goes up on each `cleared` signal, so 1 means that the click reported the
    // clearing exactly once.
    EXPECT_EQ(controls->property("clears").toInt(), 1);
    // A visual parent does not own its children, so the items are deleted here, while the window
    // and engine still exist.
    delete controls;
}

// The keyboard alone walks the shop: the filter chips, the sort box and the tile grid are Tab
// stops in reading order; arrows move between tiles with the focus ring on the one reached;
// Enter opens the book page, Escape closes it and gives the focus back to the tile; Space on a
// tile's favourite toggle marks the title and marks it off again.
TEST_F(CatalogueScreens, TheShopIsWalkedWithTheKeyboard) {
    // The names and checked states below are read through the accessibility interfaces, as a
    // screen reader would get them.
    QAccessible::setActive(true);
    mountSignedIn();
    openPage(3);
    ASSERT_TRUE(waitUntil([&] { return shownIds().size() >= 6; }));
    const auto focused = [&] { return window->activeFocusItem(); };
    const auto named = [](QQuickItem* target) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(target);
        return node ? node->text(QAccessible::Name) : QStringLiteral("<none>");
    };

    // The limit of 60 presses ends the loop when the chip cannot be reached; the assertion after
    // it then reports the failure.
    for (int step = 0; step < 60 && focused() != item("firstChoice"); ++step)
        press(Qt::Key_Tab);
    ASSERT_EQ(focused(), item("firstChoice")) << "Tab reaches the first chip";
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), item("secondChoice"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), item("sortButton"));
    EXPECT_EQ(named(item("sortButton")), "Saralash");

    // The sort box opens its menu by Space; Down and Enter choose the next sorting.
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return shown("sortEntry_sort.name"); }));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return text("sortLabel") == "Nomi boʻyicha"; }));
    EXPECT_EQ(focused(), item("sortButton")) << "the focus comes back to the sort box";

    press(Qt::Key_Tab);
    // Read after the sorting, because the tile that now comes first may be a different one.
    QList<QQuickItem*> grid = tiles();
    ASSERT_GE(grid.size(), 6);
    ASSERT_EQ(focused(), grid[0]) << "the grid's first tile comes after the sort box";
    const BookEntity first = *books->getBookById(grid[0]->property("bookId").toLongLong());
    // The accessible name joins title and author with a comma, so a title without an author could
    // not show that form.
    ASSERT_FALSE(first.author.isEmpty());
    EXPECT_EQ(named(grid[0]),
              translate(first.title, first.lang) + ", " + translate(first.author, first.lang));

    // Arrows move within the grid; the tile reached shows the ring.
    const int columns = item("bookGrid")->property("columns").toInt();
    // With a single column there would be no neighbour to the right within a row.
    ASSERT_GE(columns, 2);
    struct Move {
        Qt::Key key;
        int index;
    };
    // Each move starts where the last one ended. With 3 columns the path is 0, Right to 1, Down to
    // 1 + 3 = 4, Left to 3, Up to 0 and Right to 1, so the walk ends on the second tile.
    for (const Move& move :
         {Move{Qt::Key_Right, 1}, Move{Qt::Key_Down, 1 + columns}, Move{Qt::Key_Left, columns},
          Move{Qt::Key_Up, 0}, Move{Qt::Key_Right, 1}}) {
        SCOPED_TRACE(move.index);
        press(move.key);
        ASSERT_EQ(focused(), tiles()[move.index]);
        EXPECT_TRUE(child(focused(), "bookFocusRing")->isVisible());
    }

    // Enter opens the tile's book page; Escape closes it and the tile has the focus again.
    QQuickItem* opened = focused();
    const BookEntity record = *books->getBookById(opened->property("bookId").toLongLong());
    press(Qt::Key_Return);
    QObject* page = dialog("bookInfoPage");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->property("opened").toBool(); }));
    EXPECT_EQ(text("bookInfoTitle"), translate(record.title, record.lang));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !page->property("visible").toBool(); }));
    EXPECT_EQ(focused(), opened);
    EXPECT_TRUE(child(opened, "bookFocusRing")->isVisible());

    // The tile's favourite toggle is the next Tab stop; Space marks the title and marks it off.
    press(Qt::Key_Tab);
    QQuickItem* favourite = child(opened, "favoriteButton");
    ASSERT_EQ(focused(), favourite);
    const qint64 id = record.id;
    ASSERT_FALSE(books->getBookById(id)->isFavorite);
    // The toggle's name tells what pressing it will do, so it changes together with the checked
    // state.
    EXPECT_EQ(named(favourite), "Saralanganlarga qoʻshish");
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return books->getBookById(id)->isFavorite; }));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(favourite)->state().checked);
    EXPECT_EQ(named(favourite), "Saralanganlardan olib tashlash");
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !books->getBookById(id)->isFavorite; }));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(favourite)->state().checked);

    // The grid is one Tab stop: the next Tab leaves it.
    press(Qt::Key_Tab);
    EXPECT_FALSE(tiles().contains(focused()));
    // Leaving the grid must not lose its place: the current index still points at the tile last
    // used.
    EXPECT_EQ(item("bookGrid")->property("currentIndex").toInt(), tiles().indexOf(opened));
}

// At the smallest window the sort box never sits on a filter chip, in every language.
TEST_F(CatalogueScreens, TheSortBoxKeepsClearOfTheChipsAtTheSmallestWindow) {
    mountSignedIn();
    window->resize(800, 600);
    rootItem->setSize(QSizeF(800, 600));
    for (const char* locale : {"ru_RU", "uz_RU", "uz_UZ"}) {
        SCOPED_TRACE(locale);
        Localization::instance().setLocale(QString::fromLatin1(locale));
        for (int page : {1, 3, 4}) {
            SCOPED_TRACE(page);
            openPage(page);
            // Looked up on each round, since switching the page can bring up another bar.
            QQuickItem* sort = item("sortButton");
            QQuickItem* bar = item("sortingBar");
            ASSERT_NE(sort, nullptr);
            const QRectF box = sort->mapRectToScene(sort->boundingRect());
            // Half a pixel is allowed for fractional positions from the layout.
            EXPECT_LE(box.right(), bar->mapRectToScene(bar->boundingRect()).right() + 0.5);
            for (const char* chip : {"firstChoice", "secondChoice"}) {
                const QRectF area = item(chip)->mapRectToScene(item(chip)->boundingRect());
                // Rectangles that merely touch do not count as intersecting, so the box may stand
                // directly against a chip.
                EXPECT_FALSE(box.intersects(area)) << chip;
            }
            EXPECT_GE(item("bookGrid")->mapToScene({0, 0}).y(), box.bottom())
                << "the grid starts under the sort box";
            snapshot(QStringLiteral("narrow-page%1-%2").arg(page).arg(QLatin1String(locale)));
        }
    }
    Localization::instance().setLocale(QStringLiteral("uz_UZ"));
}

}  // namespace catalogue_screens_test
