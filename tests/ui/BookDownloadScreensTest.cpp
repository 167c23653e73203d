#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "Borrowed.h"
#include "ShellFixture.h"
#include "SimulatorProcess.h"
#include "TempFolder.h"
#include "VirtualClock.h"
#include "core/data/AppConfig.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/BookRepository.h"
#include "features/books/presentation/BookPageRouter.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "features/shop/presentation/ShoppingBloc.h"
#include "routing/AppNavigator.h"
#include "utils/FileService.h"

namespace book_download_screens_test {

using namespace shell_test;

namespace {

// The home shell over the shared simulator, signed in as the demo account, in a throw-away
// data folder. The download buttons build their machines over the process-wide registry,
// which lends them the fixture's API client, catalogue repository and file service.
class BookDownloadScreens : public ShellTest {
protected:
    BookDownloadScreens() {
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
        paymentsRepository = std::make_unique<PaymentsRepository>(*paymentsRemote);
        payments = std::make_shared<PaymentsBloc>(
            GetPayments(*paymentsRepository), PurchaseUseCase(*paymentsRepository), *books, clock);
        for (ServiceLocator* r : {&registry, &locator()}) {
            r->registerInstance<ApiService>(api);
            r->registerInstance<BookRepository>(repository);
            r->registerInstance<FileService>(borrowed(&FileService::instance()));
        }
        registry.registerInstance<BookLocalDataSource>(borrowed(books.get()));
        registry.registerInstance<AudioLocalDataSource>(borrowed(audio.get()));
        registry.registerInstance<PaymentsBloc>(payments);
    }

    ~BookDownloadScreens() override {
        unmount();
        locator().unregister<ApiService>();
        locator().unregister<BookRepository>();
        locator().unregister<FileService>();
        AppConfig::setCurrent(original);
        simulator.clearFaults();
    }

    void mountSignedIn() {
        await(AppPref::putString(AppPref::kToken, QStringLiteral("demo-token")));
        await(AppPref::putObject({{"token", "demo-token"}, {"username", "demo@varaqon.uz"}}));
        mount();
        ASSERT_TRUE(waitUntil([&] { return !ownedBooks().isEmpty(); }));
    }

    // The demo account's e-books, but the long one (its transfer takes a while).
    QList<qint64> ownedBooks() const {
        QList<qint64> ids;
        for (const BookEntity& book : books->getBoughtBooks(false, "", "book")) {
            if (book.id != kLongBook)
                ids.append(book.id);
        }
        return ids;
    }
    // An owned e-book whose download record has the given TAS-IX flag.
    qint64 ownedBook(bool tasIx) {
        for (qint64 id : ownedBooks()) {
            const QByteArray body =
                simulator.getBlocking(QStringLiteral("/api/v2/download/%1").arg(id));
            const auto record = nlohmann::ordered_json::parse(body.toStdString(), nullptr, false);
            if (!record.is_discarded() && record["payload"][0]["tas_ix"] == tasIx)
                return id;
        }
        return -1;
    }

    // The owned e-book with the largest file, so that a slowed transfer lasts a while.
    qint64 largestOwnedBook() {
        qint64 largest = -1;
        qint64 largestSize = -1;
        for (qint64 id : ownedBooks()) {
            const auto record = nlohmann::ordered_json::parse(
                simulator.getBlocking(QStringLiteral("/api/v2/download/%1").arg(id)).toStdString(),
                nullptr, false);
            if (record.is_discarded())
                continue;
            const qint64 size = record["payload"][0].value("file_size", qint64{0});
            if (size > largestSize) {
                largest = id;
                largestSize = size;
            }
        }
        return largest;
    }

    static QString bookPath(qint64 id) { return FileService::instance().getBookPath(id); }
    static void writeBookFile(qint64 id) {
        QDir().mkpath(FileService::instance().booksDirectory());
        QFile file(bookPath(id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("SQLite format 3");
    }
    // Everything in the books folder: a broken transfer's leftovers would show here.
    static QStringList booksFolder() {
        return QDir(FileService::instance().booksDirectory())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QObject* bookPage() const { return window->findChild<QObject*>("bookInfoPage"); }
    // Opens the book page on the title as a tile does.
    void openBookPage(qint64 id) {
        root->bookPage()->open(id);
        // The page is made at its first opening.
        ASSERT_TRUE(
            waitUntil([&] { return bookPage() && bookPage()->property("opened").toBool(); }));
        settle();
    }
    void closeBookPage() {
        press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !bookPage()->property("visible").toBool(); }));
    }

    QString text(const char* objectName) const {
        QQuickItem* found = item(objectName);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }
    bool shown(const char* objectName) const {
        QQuickItem* found = item(objectName);
        return found != nullptr && found->isVisible();
    }
    // The visible texts under an item, in tree order.
    static QStringList textsUnder(QQuickItem* from) {
        QStringList texts;
        if (from->isVisible() && from->inherits("QQuickText"))
            texts.append(from->property("text").toString());
        for (QQuickItem* child : from->childItems())
            texts.append(textsUnder(child));
        return texts;
    }

    static constexpr qint64 kLongBook = 185;
    SimulatorProcess& simulator = SimulatorProcess::shared();
    TempFolder local;
    ScopedEnv env{"LOCALAPPDATA", local.path().toUtf8()};
    const AppConfig original = AppConfig::current();
    std::shared_ptr<ApiService> api;
    std::unique_ptr<BookRemoteDataSource> remote;
    std::shared_ptr<BookRepository> repository;
    std::unique_ptr<PaymentsRemoteDataSource> paymentsRemote;
    std::unique_ptr<PaymentsRepository> paymentsRepository;
    VirtualClock clock;
    std::shared_ptr<PaymentsBloc> payments;
};

}  // namespace

// The download button fetches the book from the address the record's flag chooses: busy until
// the first bytes, then the percentage (not pressable) under the network's line, and once the
// file is whole the read and delete buttons.
TEST_F(BookDownloadScreens, ADownloadShowsItsProgressAndNetworkThenReadAndDelete) {
    mountSignedIn();
    struct Case {
        bool tasIx;
        const char* network;
        const char* server;
    };
    for (const Case& c :
         {Case{true, "Tas-Ix", "/files/tasix/books/"}, Case{false, "AWS", "/files/aws/books/"}}) {
        SCOPED_TRACE(c.network);
        const qint64 id = ownedBook(c.tasIx);
        ASSERT_NE(id, -1) << "the demo account owns no such e-book";
        // The book arrives in pieces, so its progress can be seen.
        simulator.armFault(c.server, "pace:40");
        simulator.clearRequests();
        openBookPage(id);
        EXPECT_EQ(text("downloadPrimaryButton"), "Yuklab olish");
        EXPECT_FALSE(shown("downloadNetwork"));
        EXPECT_FALSE(shown("readButton"));

        click(item("downloadPrimaryButton"));
        bool busy = false;
        QStringList progress;  // the network line and the button while bytes arrive
        ASSERT_TRUE(waitUntil(
            [&] {
                QQuickItem* button = item("downloadPrimaryButton");
                busy = busy || button->property("loading").toBool();
                if (shown("downloadNetwork")) {
                    progress.append(text("downloadNetwork") + " | " +
                                    text("downloadPrimaryButton") +
                                    (button->property("disabled").toBool() ? "" : " pressable"));
                }
                return shown("readButton");
            },
            30000));

        EXPECT_TRUE(busy) << "a busy button before the first bytes";
        ASSERT_FALSE(progress.isEmpty());
        const QRegularExpression line(QStringLiteral("^%1 - yuklab olinmoqda \\| (\\d+\\.\\d\\d)%$")
                                          .arg(QRegularExpression::escape(c.network)));
        bool between = false;
        for (const QString& seen : progress) {
            const QRegularExpressionMatch match = line.match(seen);
            ASSERT_TRUE(match.hasMatch()) << seen.toStdString();
            const double percent = match.captured(1).toDouble();
            between = between || (percent > 0 && percent < 100);
        }
        EXPECT_TRUE(between) << progress.join(", ").toStdString();

        EXPECT_TRUE(QFileInfo::exists(bookPath(id)));
        EXPECT_EQ(booksFolder(), QStringList{QFileInfo(bookPath(id)).fileName()});
        const auto fetched = simulator.requests(c.server);
        ASSERT_EQ(fetched.size(), 1u);
        EXPECT_EQ(fetched[0]["path"], c.server + std::to_string(id) + ".db");
        EXPECT_EQ(text("readButton"), "Oʻqish");
        EXPECT_TRUE(shown("deleteBookButton"));
        EXPECT_FALSE(shown("downloadPrimaryButton"));
        EXPECT_FALSE(shown("downloadNetwork"));
        snapshot(QStringLiteral("book-downloaded"));
        closeBookPage();
        simulator.clearFaults();
        QFile::remove(bookPath(id));
    }
}

// A book whose file is on this computer offers read and delete as soon as its page shows,
// without asking the server. Delete asks first: "no" keeps the file, "yes" removes it and the
// page offers the download again.
TEST_F(BookDownloadScreens, ABookOnDiskOffersReadAndDeleteAndDeleteAsksFirst) {
    mountSignedIn();
    const qint64 id = ownedBooks().first();
    writeBookFile(id);
    simulator.clearRequests();
    openBookPage(id);
    EXPECT_TRUE(shown("readButton"));
    EXPECT_TRUE(shown("deleteBookButton"));
    EXPECT_FALSE(shown("downloadPrimaryButton"));
    EXPECT_TRUE(simulator.requests("/api/v2/download").empty());
    EXPECT_TRUE(simulator.requests("/files/tasix/books").empty());
    EXPECT_TRUE(simulator.requests("/files/aws/books").empty());

    click(item("deleteBookButton"));
    ASSERT_TRUE(waitUntil([&] { return shown("dialogCancelButton"); }));
    const QStringList question = textsUnder(item("dialogCancelButton")->parentItem()->parentItem());
    EXPECT_EQ(question.mid(0, 2),
              (QStringList{"Oʻchirish", "Kitob fayli bu kompyuterdan oʻchirilsinmi?"}));
    click(item("dialogCancelButton"));
    ASSERT_TRUE(waitUntil([&] { return !shown("dialogCancelButton"); }));
    EXPECT_TRUE(QFileInfo::exists(bookPath(id)));
    EXPECT_TRUE(shown("readButton"));

    click(item("deleteBookButton"));
    ASSERT_TRUE(waitUntil([&] { return shown("dialogAcceptButton"); }));
    click(item("dialogAcceptButton"));
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(bookPath(id)); }));
    EXPECT_TRUE(waitUntil([&] { return !shown("dialogAcceptButton"); }));
    EXPECT_TRUE(waitUntil([&] { return shown("downloadPrimaryButton"); }));
    EXPECT_EQ(text("downloadPrimaryButton"), "Yuklab olish");
    EXPECT_FALSE(shown("readButton"));
    EXPECT_TRUE(bookPage()->property("visible").toBool()) << "the book page stays open";
}

// The download record or the file cannot be had: no file and no temporary file are left, the
// reason shows in red and in the message bar, and the next press downloads the book.
TEST_F(BookDownloadScreens, AFailedDownloadLeavesNothingSaysWhyAndCanBeRepeated) {
    mountSignedIn();
    const QList<qint64> owned = ownedBooks();
    struct Case {
        QStringList prefixes;
        const char* fault;
        const char* messageKey;  // nullptr: any message
    };
    const QStringList files{"/files/tasix/books/", "/files/aws/books/"};
    // A file that never ends, a captive portal's page and a body cut short are not kept
    // either: the page offers the download again, not the reader.
    const Case cases[] = {{{"/api/v2/download/"}, "http500", nullptr},
                          {files, "cut:20000", nullptr},
                          {files, "endless", "toast.file_too_large"},
                          {files, "html-instead-of-file", "btsheet.not_a_book"},
                          {files, "short-length", "toast.no_internet"}};
    ASSERT_GE(owned.size(), 2);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.fault);
        // Another title each time, so that each case has a control of its own.
        const qint64 id = owned[i % 2];
        for (const QString& prefix : c.prefixes)
            simulator.armFault(prefix, c.fault, SimulatorProcess::kOneTransfer);
        openBookPage(id);
        click(item("downloadPrimaryButton"));
        ASSERT_TRUE(waitUntil([&] { return shown("downloadError"); }, 30000));

        EXPECT_FALSE(text("downloadError").isEmpty());
        if (c.messageKey) {
            EXPECT_EQ(text("downloadError"), trKey(c.messageKey));
        }
        EXPECT_FALSE(shown("readButton"));
        EXPECT_FALSE(shown("downloadCancelButton"));
        EXPECT_TRUE(AppSnackBar::instance().shown());
        EXPECT_FALSE(AppSnackBar::instance().success());
        EXPECT_EQ(AppSnackBar::instance().message(), text("downloadError"));
        EXPECT_TRUE(booksFolder().isEmpty()) << booksFolder().join(' ').toStdString();
        QQuickItem* button = item("downloadPrimaryButton");
        EXPECT_EQ(text("downloadPrimaryButton"), "Yuklab olish");
        EXPECT_FALSE(button->property("loading").toBool());
        EXPECT_FALSE(button->property("disabled").toBool());
        EXPECT_FALSE(shown("downloadNetwork"));
        snapshot(QStringLiteral("book-download-failed"));

        simulator.clearFaults();
        click(button);
        ASSERT_TRUE(waitUntil([&] { return shown("readButton"); }, 30000));
        EXPECT_TRUE(QFileInfo::exists(bookPath(id)));
        EXPECT_FALSE(shown("downloadError"));
        closeBookPage();
        QFile::remove(bookPath(id));
    }
}

// While the book downloads a cancel square stands beside the download button; pressing it
// stops the download, removes the temporary file and brings the download button back, with
// no message.
TEST_F(BookDownloadScreens, TheCancelSquareStopsTheRunningDownload) {
    mountSignedIn();
    const qint64 id = largestOwnedBook();
    for (const char* server : {"/files/tasix/books/", "/files/aws/books/"})
        simulator.armFault(server, "pace:400", -1);
    openBookPage(id);
    EXPECT_FALSE(shown("downloadCancelButton"));
    click(item("downloadPrimaryButton"));
    ASSERT_TRUE(waitUntil([&] { return shown("downloadCancelButton"); }));
    // Bytes arrive into the temporary file.
    ASSERT_TRUE(waitUntil([&] { return shown("downloadNetwork"); }, 10000));
    EXPECT_TRUE(text("downloadPrimaryButton").endsWith('%'));
    EXPECT_FALSE(QFileInfo::exists(bookPath(id)));
    snapshot(QStringLiteral("book-download-cancel"));

    click(item("downloadCancelButton"));
    ASSERT_TRUE(waitUntil([&] { return !shown("downloadCancelButton"); }));
    QQuickItem* button = item("downloadPrimaryButton");
    EXPECT_EQ(text("downloadPrimaryButton"), "Yuklab olish");
    EXPECT_FALSE(button->property("loading").toBool());
    EXPECT_FALSE(button->property("disabled").toBool());
    EXPECT_FALSE(shown("downloadNetwork"));
    EXPECT_FALSE(shown("downloadError"));
    EXPECT_TRUE(waitUntil([&] { return booksFolder().isEmpty(); }))
        << booksFolder().join(' ').toStdString();
    drainEvents(20);
    EXPECT_FALSE(AppSnackBar::instance().shown());
    EXPECT_EQ(text("downloadPrimaryButton"), "Yuklab olish");
}

// Closing the book page does not stop its download: another title's page in between, the
// title's page opened again shows the running download, and the book arrives from one request.
TEST_F(BookDownloadScreens, AReopenedPageShowsTheRunningDownloadOfItsBook) {
    mountSignedIn();
    const qint64 id = largestOwnedBook();
    const QList<qint64> owned = ownedBooks();
    ASSERT_GE(owned.size(), 2);
    const qint64 other = owned[0] == id ? owned[1] : owned[0];
    for (const char* server : {"/files/tasix/books/", "/files/aws/books/"})
        simulator.armFault(server, "pace:400", 1);
    simulator.clearRequests();
    openBookPage(id);
    click(item("downloadPrimaryButton"));
    ASSERT_TRUE(waitUntil([&] { return shown("downloadCancelButton"); }));
    closeBookPage();
    openBookPage(other);
    EXPECT_EQ(text("downloadPrimaryButton"), "Yuklab olish") << "the other title's own control";
    closeBookPage();

    openBookPage(id);
    ASSERT_TRUE(waitUntil([&] { return shown("downloadNetwork"); }));
    EXPECT_TRUE(shown("downloadCancelButton"));
    EXPECT_TRUE(text("downloadPrimaryButton").endsWith('%'))
        << text("downloadPrimaryButton").toStdString();
    ASSERT_TRUE(waitUntil([&] { return shown("readButton"); }, 30000));
    EXPECT_EQ(booksFolder(), QStringList{QFileInfo(bookPath(id)).fileName()});
    EXPECT_EQ(simulator.requests(QStringLiteral("/api/v2/download/%1").arg(id)).size(), 1u);
    EXPECT_EQ(simulator.requests("/files/tasix/books/").size() +
                  simulator.requests("/files/aws/books/").size(),
              1u);
    closeBookPage();
    QFile::remove(bookPath(id));
}

// Read closes the book page and opens one reader on the book's file, however often it is
// pressed and even while the page is still opening; a reader page that cannot be loaded opens
// nothing and leaves the navigator as it was.
TEST_F(BookDownloadScreens, ReadClosesTheBookPageAndOpensOneReader) {
    mountSignedIn();
    const qint64 id = ownedBooks().first();
    writeBookFile(id);
    TempFolder pages;
    const QUrl standIn = QUrl::fromLocalFile(pages.write(
        "Reader.qml", "import QtQuick\nItem { objectName: \"reader\"; property string bookPath }"));
    const QUrl missing = QUrl::fromLocalFile(pages.filePath("Missing.qml"));
    struct Case {
        const char* what;
        bool whileOpening;
        QUrl page;
        int routes;
    };
    QQuickItem* navigator = item("rootNavigator");
    for (const Case& c : {Case{"pressed twice", false, standIn, 1},
                          Case{"pressed while the page opens", true, standIn, 1},
                          Case{"no reader page", false, missing, 0}}) {
        SCOPED_TRACE(c.what);
        root->bookPage()->open(id);
        ASSERT_TRUE(waitUntil([&] { return shown("readButton"); }));
        if (!c.whileOpening) {
            ASSERT_TRUE(waitUntil([&] { return bookPage()->property("opened").toBool(); }));
            settle();
        }
        EXPECT_NE(bookPage()->property("opened").toBool(), c.whileOpening);
        QQuickItem* buttons = item("bookDownloadedButtons");
        EXPECT_EQ(buttons->property("readerPage").toUrl().toString(),
                  "qrc:/qt/qml/Varaqon/Reading/ReadingPageVertical.qml");
        buttons->setProperty("readerPage", c.page);
        QQuickItem* read = item("readButton");
        const QPoint centre = read->mapToScene(read->boundingRect().center()).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        drainEvents(10);

        ASSERT_TRUE(waitUntil([&] { return !bookPage()->property("visible").toBool(); }));
        ASSERT_TRUE(waitUntil([&] { return !navigator->property("busy").toBool(); }));
        EXPECT_EQ(AppNavigator::instance().routeCount(), c.routes);
        EXPECT_EQ(navigator->property("depth").toInt(), 1 + c.routes);
        EXPECT_EQ(AppNavigator::instance().openDialogCount(), 0);
        if (c.routes == 0)
            continue;
        auto* reader = navigator->property("currentItem").value<QQuickItem*>();
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->objectName(), "reader");
        EXPECT_EQ(reader->property("bookPath").toString(), bookPath(id));
        // Back leaves the reader for the pages.
        AppNavigator::instance().pop();
        ASSERT_TRUE(waitUntil([&] { return !navigator->property("busy").toBool(); }));
        EXPECT_EQ(navigator->property("depth").toInt(), 1);
    }
}

}  // namespace book_download_screens_test
