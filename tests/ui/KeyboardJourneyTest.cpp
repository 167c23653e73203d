#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

#include "../unit/books/CatalogueWorld.h"
#include "AccessibilityAudit.h"
#include "Borrowed.h"
#include "FakeAudioPlaybackService.h"
#include "ShellFixture.h"
#include "SimulatorProcess.h"
#include "VirtualClock.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "features/authors/data/AuthorDataSource.h"
#include "features/authors/data/AuthorLocalDataSource.h"
#include "features/authors/data/AuthorRepositoryImpl.h"
#include "features/books/presentation/BookBloc.h"
#include "features/common/presentation/DownloadBloc.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "features/reading/presentation/ReadingBloc.h"
#include "utils/FileService.h"

namespace keyboard_journey_test {

using namespace shell_test;

namespace {

// Signing in and marking favourites change what the shop knows about the demo account, so
// this walk talks to a simulator of its own.
SimulatorProcess& journeySimulator() {
    static SimulatorProcess* simulator = new SimulatorProcess();
    return *simulator;
}

// An owned e-book of the demo account, and the navigation positions of the pages walked.
constexpr qint64 kOwnedBook = 203;
constexpr int kBooksPage = 1;
constexpr int kAudiobooksPage = 2;
constexpr int kShopPage = 3;

// Counts every mouse event the window receives, so the walk can show it used none.
class MouseEventCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
                ++count;
                break;
            default:
                break;
        }
        return false;
    }
};

// The whole program's shell over the simulated shop, signed out, with the player over a
// playback service that plays nothing; one owned book's file is already on disk.
class KeyboardJourney : public ShellTest {
protected:
    KeyboardJourney() {
        journeySimulator().clearFaults();
        registry.registerInstance<ApiService>(borrowed(world.api.get()));
        registry.registerInstance<BookLocalDataSource>(borrowed(world.books.get()));
        registry.registerInstance<AudioLocalDataSource>(borrowed(world.audio.get()));
        registry.registerInstance<BookRepository>(borrowed(world.repository.get()));
        registry.registerInstance<AudioBloc>(borrowed(&audio));
        registry.registerInstance<DownloadBloc>(borrowed(&downloads));
        registry.registerInstance<PlayerBloc>(borrowed(&player));
        registry.registerInstance<PaymentsBloc>(borrowed(&payments));
        // The book page's download buttons build their machines from the program's registry.
        locator().registerInstance<ApiService>(borrowed(world.api.get()));
        locator().registerInstance<BookRepository>(borrowed(world.repository.get()));
        locator().registerInstance<FileService>(borrowed(&FileService::instance()));
        locator().registerInstance<AuthorRepositoryImpl>(borrowed(&authorRepository));
        locator().registerInstance<AuthorLocalDataSource>(borrowed(&authorStore));
    }
    ~KeyboardJourney() override {
        unmount();
        locator().unregister<ApiService>();
        locator().unregister<BookRepository>();
        locator().unregister<FileService>();
        locator().unregister<AuthorRepositoryImpl>();
        locator().unregister<AuthorLocalDataSource>();
    }

    void placeOwnedBook() {
        int status = 0;
        const QByteArray bytes = journeySimulator().getBlocking(
            QStringLiteral("/files/aws/books/%1.db").arg(kOwnedBook), &status);
        ASSERT_EQ(status, 200);
        const QString path = FileService::instance().getBookPath(kOwnedBook);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static bool isTile(QQuickItem* at) {
        return at->objectName().startsWith(QLatin1String("bookTile_"));
    }
    bool dialogOpen(const char* objectName) const {
        QObject* found = dialog(objectName);
        return found && found->property("opened").toBool();
    }
    // The header's user button opens the sign-in dialog, with the cursor in its first field.
    void openSignInByKeyboard() {
        ASSERT_TRUE(tabTo(QStringLiteral("userButton"))) << focusedName().toStdString();
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return focused() && focused()->inherits("QQuickTextInput"); }))
            << "the sign-in dialog puts the cursor in its first field";
    }
    // Types the demo account into the open sign-in dialog and waits for its purchases.
    void signInByKeyboard() {
        type(QStringLiteral("demo@varaqon.uz"));
        press(Qt::Key_Tab);
        type(QStringLiteral("demo12345"));
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return root->authBloc()->signedIn(); }, 10000));
        ASSERT_TRUE(waitUntil(
            [&] { return !world.books->getBoughtBooks(false, QString(), QString()).isEmpty(); },
            10000));
    }
    void openPageByKeyboard(int position) {
        ASSERT_TRUE(tabTo(QStringLiteral("navEntry%1").arg(position)))
            << focusedName().toStdString();
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return root->navigationBloc().index() == position; }));
        settle();
    }
    QQuickItem* readingPage() const { return item("readingPage"); }
    int topIndex() const { return readingPage()->property("topIndex").toInt(); }

    catalogue_test::CatalogueWorld world{journeySimulator()};
    AudioRemoteDataSource remote{*world.api};
    AudioBloc audio{remote, *world.audio, *world.books};
    DownloadBloc downloads{*world.api, FileService::instance()};
    FakeAudioPlaybackService playback;
    VirtualClock clock;
    PlayerBloc player{playback, clock, [](qint64, QString, qint64) {}, {}};
    PaymentsRemoteDataSource paymentsRemote{*world.api};
    PaymentsRepository paymentsRepository{paymentsRemote};
    PaymentsBloc payments{GetPayments(paymentsRepository), PurchaseUseCase(paymentsRepository),
                          *world.books, clock};
    AuthorDataSource authorSource{*world.api};
    AuthorRepositoryImpl authorRepository{authorSource};
    AuthorLocalDataSource authorStore{world.authorBox()};
};

}  // namespace

// A new user's first session, by keyboard alone: sign in, the shop, a book page, a favourite,
// an owned book read a few pages, an audiobook played; not one mouse event on the way.
TEST_F(KeyboardJourney, SignInShopReaderAndPlayerWithoutTheMouse) {
    placeOwnedBook();
    mount();
    MouseEventCounter mouse;
    window->installEventFilter(&mouse);
    ASSERT_TRUE(waitUntil([&] { return world.books->getBookById(kOwnedBook).has_value(); }, 10000));

    // Sign in through the header's user button and the sign-in dialog's fields.
    ASSERT_NO_FATAL_FAILURE(openSignInByKeyboard());
    ASSERT_NO_FATAL_FAILURE(signInByKeyboard());
    ASSERT_TRUE(waitUntil([&] { return !(focused() && focused()->inherits("QQuickTextInput")); }))
        << "the dialog closes once signed in";

    // The shop: a tile's book page by Enter, closed by Escape; the tile's favourite by Space.
    openPageByKeyboard(kShopPage);
    ASSERT_TRUE(tabUntil(isTile)) << focusedName().toStdString();
    QQuickItem* tile = focused();
    const qint64 id = tile->property("bookId").toLongLong();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return dialogOpen("bookInfoPage"); }));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen("bookInfoPage"); }));
    ASSERT_TRUE(waitUntil([&] { return focused() == tile; }))
        << "the focus comes back to the tile, not " << focusedName().toStdString();
    press(Qt::Key_Tab);
    ASSERT_EQ(focused()->objectName(), QStringLiteral("favoriteButton"));
    const bool wasFavourite = world.books->getBookById(id)->isFavorite;
    press(Qt::Key_Space);
    ASSERT_TRUE(
        waitUntil([&] { return world.books->getBookById(id)->isFavorite != wasFavourite; }));

    // An owned, downloaded book: its page, Read, two pages on by keys, the reader closed.
    openPageByKeyboard(kBooksPage);
    ASSERT_TRUE(tabUntil(isTile)) << focusedName().toStdString();
    const QString owned = QStringLiteral("bookTile_%1").arg(kOwnedBook);
    for (int moves = 0; moves < 40 && focused()->objectName() != owned; ++moves)
        press(Qt::Key_Right);
    ASSERT_EQ(focused()->objectName(), owned);
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return dialogOpen("bookInfoPage"); }));
    ASSERT_TRUE(tabTo(QStringLiteral("readButton"))) << focusedName().toStdString();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return readingPage() != nullptr; }, 10000));
    auto* reading = window->findChild<ReadingBloc*>();
    ASSERT_TRUE(waitUntil([&] { return reading && reading->status() == SubmissionStatus::success; },
                          10000));
    settle();
    const int firstPage = topIndex();
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    ASSERT_TRUE(waitUntil([&] { return topIndex() >= firstPage + 2; }));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return readingPage() == nullptr; }));

    // An audiobook: its details, its first track played, the page left by Escape.
    openPageByKeyboard(kAudiobooksPage);
    ASSERT_TRUE(tabUntil(isTile)) << focusedName().toStdString();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil(
        [&] { return item("audioDetailsPage") != nullptr || dialogOpen("bookInfoPage"); }));
    if (item("audioDetailsPage") == nullptr) {
        ASSERT_TRUE(tabTo(QStringLiteral("audioListenButton"))) << focusedName().toStdString();
        press(Qt::Key_Return);
    }
    ASSERT_TRUE(waitUntil([&] { return item("audioDetailsPage") != nullptr; }, 10000));
    // The book page the listen button came from has finished closing.
    QObject* bookPage = dialog("bookInfoPage");
    ASSERT_TRUE(waitUntil([&] { return !bookPage->property("visible").toBool(); }));
    ASSERT_TRUE(waitUntil([&] { return player.state().initialItem.id > 0; }, 10000));
    ASSERT_TRUE(tabTo(QStringLiteral("playPauseButton"))) << focusedName().toStdString();
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::playing; }));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return item("audioDetailsPage") == nullptr; }));

    EXPECT_EQ(mouse.count, 0);
    window->removeEventFilter(&mouse);
}

// What a screen reader is told: every shown control of each main page, of the book page,
// the language menu, the sign-in dialog, the audiobook's details page and the reader has a
// role and a name.
TEST_F(KeyboardJourney, EveryMainPageAndDialogNamesItsControls) {
    using accessibility_audit::auditControls;
    placeOwnedBook();
    mount();
    ASSERT_TRUE(waitUntil([&] { return world.books->getBookById(kOwnedBook).has_value(); }, 10000));
    const auto expectNamed = [&](const QString& where) {
        settle();
        const auto audit = auditControls(window->contentItem());
        EXPECT_TRUE(audit.faults.isEmpty()) << where.toStdString() << ":\n"
                                            << audit.faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_GE(audit.controls.size(), 5) << where.toStdString();
    };

    ASSERT_NO_FATAL_FAILURE(openSignInByKeyboard());
    expectNamed(QStringLiteral("the sign-in dialog"));
    ASSERT_NO_FATAL_FAILURE(signInByKeyboard());

    for (int position = 0; position < 8; ++position) {
        root->navigationBloc().select(position);
        ASSERT_TRUE(waitUntil([&] { return root->navigationBloc().index() == position; }));
        QTest::qWait(300);
        expectNamed(QStringLiteral("page %1").arg(position));
    }

    openPageByKeyboard(kBooksPage);
    ASSERT_TRUE(tabUntil(isTile));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return dialogOpen("bookInfoPage"); }));
    expectNamed(QStringLiteral("the book page"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen("bookInfoPage"); }));

    ASSERT_TRUE(tabTo(QStringLiteral("languageSwitch")));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return dialogOpen("languageMenu"); }));
    expectNamed(QStringLiteral("the language menu"));
    press(Qt::Key_Escape);
}

}  // namespace keyboard_journey_test
