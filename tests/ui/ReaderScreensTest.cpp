#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "../unit/books/CatalogueWorld.h"
#include "Borrowed.h"
#include "FakeAudioPlaybackService.h"
#include "ShellFixture.h"
#include "SimulatorProcess.h"
#include "VirtualClock.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "features/books/presentation/BookBloc.h"
#include "features/common/data/TgLogDataSource.h"
#include "features/common/presentation/DownloadBloc.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "features/reading/presentation/ReadingBloc.h"
#include "features/reading/presentation/ReadingControllerBloc.h"
#include "routing/AppNavigator.h"
#include "utils/FileService.h"
#include "utils/SqliteDatabase.h"
#include "utils/SqliteStatement.h"

namespace reader_screens_test {

using namespace shell_test;

namespace {

// Marking a book read changes what the shop knows about the demo account, so these screens
// talk to a simulator of their own.
SimulatorProcess& readerSimulator() {
    static SimulatorProcess* simulator = new SimulatorProcess();
    return *simulator;
}

// Books of the demo account: 203 is bought and not read, 213 is bought and read.
constexpr qint64 kUnreadBook = 203;
constexpr qint64 kReadBook = 213;

// The shell over the simulated shop with the demo account signed in; book files are taken
// from the simulator's file server into the books folder, and the reader is opened as the
// book page's Read button opens it.
class ReaderScreens : public ShellTest {
protected:
    ReaderScreens() {
        readerSimulator().clearFaults();
        registry.registerInstance<ApiService>(borrowed(world.api.get()));
        registry.registerInstance<BookLocalDataSource>(borrowed(world.books.get()));
        registry.registerInstance<AudioLocalDataSource>(borrowed(world.audio.get()));
        registry.registerInstance<BookRepository>(borrowed(world.repository.get()));
        registry.registerInstance<AudioBloc>(borrowed(&audio));
        registry.registerInstance<DownloadBloc>(borrowed(&downloads));
        registry.registerInstance<PlayerBloc>(borrowed(&player));
        registry.registerInstance<PaymentsBloc>(borrowed(&payments));
    }
    ~ReaderScreens() override {
        unmount();
        readerSimulator().clearFaults();
    }

    // Mounts the shell (signed in or not) and waits for the shop's catalogue in the store.
    void start(bool signedIn = true) {
        if (signedIn) {
            world.signIn();
            await(AppPref::putObject({{"token", "demo-token"},
                                      {"username", "demo@varaqon.uz"},
                                      {"first_name", "Demo"},
                                      {"last_name", "Foydalanuvchi"}}));
        }
        mount();
        // The catalogue as this user sees it: for the demo account, with its read marks.
        ASSERT_TRUE(waitUntil(
            [&] {
                const std::optional<BookEntity> read = world.books->getBookById(kReadBook);
                return read.has_value() && read->read == signedIn;
            },
            10000));
        ASSERT_TRUE(waitUntil([&] { return root->authBloc()->signedIn() == signedIn; }));
    }

    QString fetchBook(qint64 id) {
        int status = 0;
        const QByteArray bytes = readerSimulator().getBlocking(
            QStringLiteral("/files/aws/books/%1.db").arg(id), &status);
        EXPECT_EQ(status, 200);
        return placeBook(id, bytes);
    }
    QString placeBook(qint64 id, const QByteArray& bytes) {
        const QString path = FileService::instance().getBookPath(id);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Selects the book and pushes the reader on its file, as the Read button does.
    void openReader(qint64 id, const QString& path, bool waitForPages = true) {
        root->bookBloc()->selectBook(id);
        ASSERT_TRUE(waitUntil([&] { return root->bookBloc()->state().book.id == id; }));
        AppNavigator* navigator = EngineObjects::get<AppNavigator>(engine.get());
        navigator->pushWith(QStringLiteral("qrc:/qt/qml/Varaqon/Reading/ReadingPageVertical.qml"),
                            {{QStringLiteral("bookPath"), path}});
        ASSERT_TRUE(waitUntil([&] { return item("readingPage") != nullptr; }));
        ASSERT_TRUE(waitUntil([&] { return !item("rootNavigator")->property("busy").toBool(); }));
        if (waitForPages) {
            ASSERT_TRUE(waitUntil(
                [&] { return reading() && reading()->status() == SubmissionStatus::success; }));
            settle();
        }
    }
    void closeReader() {
        press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return item("readingPage") == nullptr; }));
    }

    ReadingBloc* reading() const { return window->findChild<ReadingBloc*>(); }
    ReadingControllerBloc* controller() const {
        return window->findChild<ReadingControllerBloc*>();
    }
    std::string dumpSlots() {
        QQuickItem* list = item("readerPages");
        auto* content = list->property("contentItem").value<QQuickItem*>();
        std::string out;
        for (QQuickItem* child : content->childItems()) {
            QQuickItem* number = findItem(child, QStringLiteral("paperNumber"));
            out += " [" + std::to_string(child->y()) + "+" + std::to_string(child->height()) +
                   (child->isVisible() ? " v " : " h ") +
                   (number ? number->property("text").toString().toStdString() : "-") + "]";
        }
        return out;
    }
    int topIndex() const { return item("readingPage")->property("topIndex").toInt(); }
    // The number printed under the paper at the top of the list.
    QString topLabel() {
        settle();
        QQuickItem* list = item("readerPages");
        const qreal y = list->property("contentY").toReal() + 1;
        QQuickItem* slot = nullptr;
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, slot),
                                  Q_ARG(qreal, list->width() / 2), Q_ARG(qreal, y));
        if (!slot)
            return {};
        QQuickItem* number = findItem(slot, QStringLiteral("paperNumber"));
        return number ? number->property("text").toString() : QString();
    }
    qint64 savedPage(const QString& path) {
        SqliteDatabase db(path, SqliteDatabase::Mode::readWrite);
        SqliteStatement row = db.prepare("SELECT page_index FROM page_data WHERE id = 0");
        return row.step() ? row.integer(0) : -1;
    }
    bool shown(const char* objectName) const {
        QQuickItem* found = item(objectName);
        return found && found->isVisible();
    }
    void openReadingMode() {
        click(item("readerModeButton"));
        ASSERT_TRUE(waitUntil([&] { return shown("pageNumberField"); }));
        settle();
    }

    catalogue_test::CatalogueWorld world{readerSimulator()};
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
};

// Records the messages the error reporter's message handler would report, while it lives;
// every message still goes on to the handler installed before.
class ReportedMessages {
public:
    ReportedMessages() {
        lines_().clear();
        previous_() = qInstallMessageHandler(&ReportedMessages::handle);
    }
    ~ReportedMessages() { qInstallMessageHandler(previous_()); }
    ReportedMessages(const ReportedMessages&) = delete;
    ReportedMessages& operator=(const ReportedMessages&) = delete;

    QStringList lines() const { return lines_(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (TgLogDataSource::isReportedMessage(type, context, text))
            lines_() << text;
        if (previous_() != nullptr)
            previous_()(type, context, text);
    }
    static QStringList& lines_() {
        static QStringList lines;
        return lines;
    }
    static QtMessageHandler& previous_() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};

}  // namespace

// The first opening starts at the first page; the header's buttons and PageUp/PageDown bring
// the next or previous page to the top, every top page is saved as the position, and reopening the
// book shows the page that was at the top when it was left.
TEST_F(ReaderScreens, TurnsPagesAndReopensWhereTheBookWasLeft) {
    start();
    const QString path = fetchBook(kUnreadBook);
    openReader(kUnreadBook, path);
    EXPECT_EQ(topLabel(), "1");

    struct Step {
        std::function<void()> act;
        QString label;
    };
    const std::vector<Step> steps{
        {[&] { click(item("readerNextPageButton")); }, "2"},
        {[&] { click(item("readerNextPageButton")); }, "3"},
        {[&] { press(Qt::Key_PageDown); }, "4"},
        {[&] { click(item("readerPreviousPageButton")); }, "3"},
        {[&] { press(Qt::Key_PageUp); }, "2"},
        {[&] { press(Qt::Key_PageDown); }, "3"},
    };
    for (const Step& step : steps) {
        step.act();
        ASSERT_TRUE(waitUntil([&] { return topLabel() == step.label; }))
            << step.label.toStdString() << " shown: " << topLabel().toStdString()
            << " topIndex: " << topIndex()
            << " contentY: " << item("readerPages")->property("contentY").toReal() << dumpSlots();
        EXPECT_EQ(controller()->currentPage(), step.label.toInt() - 1);
        const qint64 expected = step.label.toInt() - 1;
        EXPECT_TRUE(waitUntil([&] { return savedPage(path) == expected; })) << savedPage(path);
    }

    // Arrow keys scroll by a few pixels only.
    QQuickItem* list = item("readerPages");
    const qreal before = list->property("contentY").toReal();
    press(Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return list->property("contentY").toReal() == before + 10; }));
    EXPECT_EQ(topLabel(), "3");

    closeReader();
    openReader(kUnreadBook, path);
    EXPECT_EQ(topLabel(), "3");
    EXPECT_EQ(controller()->currentPage(), 2);
}

// Font size and paper colour are chosen in the reading-mode dialog and are the same in the
// next reader, whatever book it shows.
TEST_F(ReaderScreens, FontSizeAndPaperColourLastIntoTheNextReader) {
    start();
    openReader(kUnreadBook, fetchBook(kUnreadBook));
    openReadingMode();
    QQuickItem* slider = item("fontSizeSlider");
    slider->forceActiveFocus();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    click(item("readerSwatch2"));  // black
    ASSERT_TRUE(waitUntil([&] {
        return controller()->fontSize() == 24 &&
               controller()->background() == ReadingBackground::black;
    }));
    EXPECT_EQ(item("fontSizeSlider")->property("handleText").toString(), "24");
    QQuickItem* paper = item("paperText");
    EXPECT_EQ(paper->property("font").value<QFont>().pixelSize(), 24);
    EXPECT_EQ(paper->property("color").value<QColor>(), QColor(Qt::white));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !shown("pageNumberField"); }));
    closeReader();

    openReader(kReadBook, fetchBook(kReadBook));
    EXPECT_EQ(controller()->fontSize(), 24);
    EXPECT_EQ(controller()->paperColor(), QColor("#2A2A2A"));
    EXPECT_EQ(AppPref::getNumber(AppPref::kReadingFontSize, 0), 24);
    EXPECT_EQ(AppPref::getString(AppPref::kReadingBackground), "black");
}

// The bookmark button is filled exactly on pages with a bookmark; pressing it adds or removes
// the top page's bookmark.
TEST_F(ReaderScreens, BookmarkButtonFollowsTheTopPage) {
    start();
    openReader(kUnreadBook, fetchBook(kUnreadBook));
    auto filled = [&] { return item("readerBookmarkButton")->property("checked").toBool(); };
    EXPECT_FALSE(filled());
    click(item("readerBookmarkButton"));
    ASSERT_TRUE(waitUntil(filled));
    ASSERT_EQ(reading()->bookmarks().size(), 1);
    EXPECT_EQ(reading()->bookmarks()[0].toMap().value("pageNumber").toInt(), 0);
    EXPECT_EQ(reading()->bookmarks()[0].toMap().value("name").toString(), reading()->pageText(0));

    press(Qt::Key_PageDown);
    ASSERT_TRUE(waitUntil([&] { return topIndex() == 1; }));
    EXPECT_FALSE(filled());
    press(Qt::Key_PageUp);
    ASSERT_TRUE(waitUntil(filled));
    click(item("readerBookmarkButton"));
    ASSERT_TRUE(waitUntil([&] { return !filled(); }));
    EXPECT_TRUE(reading()->bookmarks().isEmpty());
}

// The page-number field jumps to the page with that number and closes the dialog; 0 or
// nothing does nothing.
TEST_F(ReaderScreens, PageNumberFieldJumpsToThePageWithThatNumber) {
    start();
    openReader(kUnreadBook, fetchBook(kUnreadBook));
    struct Case {
        QString typed;
        bool jumps;
    };
    for (const Case& c : {Case{"", false}, Case{"0", false}, Case{"5", true}}) {
        openReadingMode();
        click(item("pageNumberField"));
        type(c.typed);
        press(Qt::Key_Return);
        if (c.jumps) {
            ASSERT_TRUE(waitUntil([&] { return topLabel() == "5"; }))
                << "shown: " << topLabel().toStdString() << " topIndex: " << topIndex();
            EXPECT_FALSE(shown("pageNumberField")) << "the dialog closes";
        } else {
            EXPECT_TRUE(shown("pageNumberField")) << c.typed.toStdString();
            EXPECT_EQ(topLabel(), "1");
            press(Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([&] { return !shown("pageNumberField"); }));
        }
    }
    // The arrow button does the same as Enter.
    openReadingMode();
    click(item("pageNumberField"));
    type("12");
    click(item("pageNumberButton"));
    ASSERT_TRUE(waitUntil([&] { return topLabel() == "12"; }));
}

// Full screen hides the side panel; Ctrl+F brings it back with the search list chosen.
TEST_F(ReaderScreens, FindInFullScreenBringsBackThePanel) {
    start();
    openReader(kUnreadBook, fetchBook(kUnreadBook));
    EXPECT_TRUE(shown("readerPanel"));
    click(item("readerFullScreenButton"));
    ASSERT_TRUE(waitUntil([&] { return !shown("readerPanel"); }));
    EXPECT_TRUE(controller()->isFullScreen());

    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return shown("readerPanel"); }));
    EXPECT_EQ(controller()->sectionType(), SectionType::search);
}

// A book file that cannot be read shows the failure with a sentence saying why, never the
// file's path or the database's words, instead of the pages, and the reader can be closed.
TEST_F(ReaderScreens, AnUnreadableBookFileShowsTheFailure) {
    start();
    struct Case {
        const char* what;
        QByteArray bytes;  // null: no file at all
        const char* sql;
        const char* sentence;
    };
    const QByteArray book = readerSimulator().getBlocking("/files/aws/books/203.db");
    ReportedMessages reported;
    for (const Case& c :
         {Case{"not a database", "only some text", nullptr, "reader.file_unreadable"},
          Case{"no section table", book, "DROP TABLE section", "reader.file_unreadable"},
          Case{"no file", QByteArray(), nullptr, "reader.file_missing"}}) {
        QString path = placeBook(kUnreadBook, c.bytes.isNull() ? QByteArray("x") : c.bytes);
        if (c.bytes.isNull()) {
            QFile::remove(path);
        } else if (c.sql) {
            SqliteDatabase db(path, SqliteDatabase::Mode::readWrite);
            db.execute(c.sql);
        }
        openReader(kUnreadBook, path, false);
        ASSERT_TRUE(waitUntil([&] { return shown("readerFailure"); })) << c.what;
        EXPECT_FALSE(shown("readerLoading")) << c.what;
        EXPECT_FALSE(shown("readerPages")) << c.what;
        EXPECT_EQ(item("readerFailureReason")->property("text").toString(), trKey(c.sentence))
            << c.what;
        click(item("readerFailureBack"));
        ASSERT_TRUE(waitUntil([&] { return item("readingPage") == nullptr; })) << c.what;
    }
    EXPECT_TRUE(reported.lines().isEmpty()) << reported.lines().join('\n').toStdString();
}

// Books that should open do: a read-only copy whose contents have a section without a name and
// no bookmark table shows its pages, names the section "untitled", and says once that the
// position is not kept; a book without pages says so, with the way back.
TEST_F(ReaderScreens, BooksWithAGapOpenAndABookWithoutPagesSaysSo) {
    start();
    QTemporaryDir copies;
    const QString folder = copies.filePath("read-only");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("203.db");
    QFile::copy(fetchBook(kUnreadBook), path);
    {
        SqliteDatabase db(path, SqliteDatabase::Mode::readWrite);
        db.execute("UPDATE section SET name = NULL WHERE _id = (SELECT min(_id) FROM section)");
        db.execute("DROP TABLE bookmark");
    }
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(path, readable);
    QFile::setPermissions(folder, readable | enterable);
    const auto unlock = qScopeGuard(
        [&] { QFile::setPermissions(folder, readable | enterable | QFile::WriteOwner); });

    ReportedMessages reported;
    openReader(kUnreadBook, path);
    EXPECT_TRUE(shown("readerPages"));
    EXPECT_TRUE(reading()->readOnly());
    const QVariantMap first = reading()->sections().value(0).toMap();
    QQuickItem* firstRow = findItem(item("bookSectionList"), QStringLiteral("sectionRowText"));
    ASSERT_NE(firstRow, nullptr);
    EXPECT_EQ(firstRow->property("text").toString(),
              QStringLiteral("%1. ").arg(first.value("pageNumber").toInt() + 1) +
                  trKey("reader.untitled_section"));

    for (int turn = 0; turn < 3; ++turn) {
        press(Qt::Key_PageDown);
        ASSERT_TRUE(waitUntil([&] { return topIndex() == turn + 1; }));
        if (turn == 0) {
            ASSERT_TRUE(waitUntil([&] { return AppSnackBar::instance().shown(); }));
            EXPECT_EQ(AppSnackBar::instance().message(), trKey("reader.cannot_save"));
            AppSnackBar::instance().hide();
        }
        QTest::qWait(400);  // longer than a position waits before it is written
    }
    EXPECT_FALSE(AppSnackBar::instance().shown()) << "said once";
    closeReader();

    const QString empty =
        placeBook(kUnreadBook, readerSimulator().getBlocking("/files/aws/books/203.db"));
    {
        SqliteDatabase db(empty, SqliteDatabase::Mode::readWrite);
        db.execute("DELETE FROM content");
    }
    openReader(kUnreadBook, empty);
    EXPECT_TRUE(shown("readerEmpty"));
    EXPECT_FALSE(shown("readerPages"));
    EXPECT_FALSE(shown("readerFailure"));
    EXPECT_EQ(item("readerEmptyReason")->property("text").toString(),
              trKey("reader.no_pages_hint"));
    click(item("readerEmptyBack"));
    ASSERT_TRUE(waitUntil([&] { return item("readingPage") == nullptr; }));
    EXPECT_TRUE(reported.lines().isEmpty()) << reported.lines().join('\n').toStdString();
}

// Opening the reader and going through its lists and dialog gives no message the error
// reporter would send: the screens' own warnings are faults, not reports.
TEST_F(ReaderScreens, TheReaderGivesNoScreenWarning) {
    start();
    const QString path = fetchBook(kUnreadBook);
    ReportedMessages reported;
    openReader(kUnreadBook, path);
    click(item("readerBookmarkButton"));
    for (SectionType type : {SectionType::bookmarks, SectionType::search, SectionType::sections}) {
        controller()->setSectionType(static_cast<int>(type));
        settle();
    }
    press(Qt::Key_PageDown);
    openReadingMode();
    press(Qt::Key_Escape);
    click(item("readerFullScreenButton"));
    settle();
    closeReader();
    EXPECT_TRUE(reported.lines().isEmpty()) << reported.lines().join('\n').toStdString();
}

// Bringing the block after the last page to the top offers to mark the book as read, once
// per visit: a server failure keeps the dialog open with the message; success marks the book.
TEST_F(ReaderScreens, MarkAsReadIsOfferedOnceAfterTheLastPage) {
    start();
    const QString path = fetchBook(kUnreadBook);
    openReader(kUnreadBook, path);
    const int pages = reading()->pageCount();
    ASSERT_GT(pages, 1);
    EXPECT_EQ(item("readerPages")->property("count").toInt(), pages + 1) << "the trailing block";

    readerSimulator().armFault("/api/v1/user/read/", "http500");
    for (int i = 0; i < pages && !shown("saveAsReadDialog"); ++i)
        press(Qt::Key_PageDown);
    ASSERT_TRUE(waitUntil([&] { return shown("saveAsReadDialog"); }));
    EXPECT_EQ(topIndex(), pages);

    click(item("dialogAcceptButton"));
    ASSERT_TRUE(waitUntil([&] { return AppSnackBar::instance().shown(); }));
    EXPECT_TRUE(shown("saveAsReadDialog")) << "a failure keeps the dialog";
    EXPECT_FALSE(world.books->getBookById(kUnreadBook)->read);

    click(item("dialogAcceptButton"));
    ASSERT_TRUE(waitUntil([&] { return !shown("saveAsReadDialog"); }));
    ASSERT_TRUE(waitUntil([&] { return world.books->getBookById(kUnreadBook)->read; }));

    // Once per visit: leaving the end and coming back offers nothing.
    press(Qt::Key_PageUp);
    press(Qt::Key_PageDown);
    settle();
    EXPECT_FALSE(shown("saveAsReadDialog"));
}

// No trailing block, so no offer, for a guest or for a book already read.
TEST_F(ReaderScreens, MarkAsReadIsNotOfferedToAGuestOrForAReadBook) {
    struct Case {
        bool signedIn;
        qint64 book;
    };
    for (const Case& c : {Case{false, kUnreadBook}, Case{true, kReadBook}}) {
        start(c.signedIn);
        openReader(c.book, fetchBook(c.book));
        EXPECT_EQ(item("readerPages")->property("count").toInt(), reading()->pageCount()) << c.book;
        unmount();
    }
}

}  // namespace reader_screens_test
