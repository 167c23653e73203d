#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>

#include "../unit/books/CatalogueWorld.h"
#include "Borrowed.h"
#include "FakeAudioPlaybackService.h"
#include "ShellFixture.h"
#include "SimulatorProcess.h"
#include "VirtualClock.h"
#include "core/extensions/StringExtension.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "features/audio/presentation/AudioDetailsController.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "features/books/presentation/BookBloc.h"
#include "features/common/presentation/DownloadBloc.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "routing/AppNavigator.h"
#include "utils/AppFormatter.h"

namespace audio_screens_test {

using namespace shell_test;

namespace {

// The shell over the simulated shop, signed in as the demo account, with the audiobook
// services: the shared AudioBloc, the download queue and the player over a playback service
// that plays nothing.
class AudioScreens : public ShellTest {
protected:
    AudioScreens() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().setNetwork("internet");
        world.signIn();
        registry.registerInstance<ApiService>(borrowed(world.api.get()));
        registry.registerInstance<BookLocalDataSource>(borrowed(world.books.get()));
        registry.registerInstance<AudioLocalDataSource>(borrowed(world.audio.get()));
        registry.registerInstance<BookRepository>(borrowed(world.repository.get()));
        registry.registerInstance<AudioBloc>(borrowed(&audio));
        registry.registerInstance<DownloadBloc>(borrowed(&downloads));
        registry.registerInstance<PlayerBloc>(borrowed(&player));
        registry.registerInstance<PaymentsBloc>(borrowed(&payments));
    }
    ~AudioScreens() override {
        unmount();
        SimulatorProcess::shared().clearFaults();
    }

    // Mounts the shell and waits for the shop's catalogue in the local store.
    void start() {
        mount();
        ASSERT_TRUE(waitUntil([&] { return !ownedAudiobooks().isEmpty(); }, 10000));
    }

    QList<BookEntity> ownedAudiobooks() const {
        return world.books->getBoughtBooks(false, QString(), QStringLiteral("audiobook"));
    }

    // Opens the details page of an audiobook as the book page's listen button does, and waits
    // for its tracks.
    void openDetails(const BookEntity& book) {
        showDetails(book);
        ASSERT_TRUE(waitUntil([&] { return tracksOf(book).size() > 0; }, 10000));
        // The route's entrance has ended: the page takes clicks.
        QQuickItem* navigator = item("rootNavigator");
        ASSERT_TRUE(waitUntil([&] { return !navigator->property("busy").toBool(); }));
        settle();
    }
    // The same without waiting for tracks: until the page and its route are in place.
    void showDetails(const BookEntity& book) {
        QQuickItem* home = item("homePage");
        ASSERT_NE(home, nullptr);
        QQmlComponent component(engine.get());
        component.setData(QByteArrayLiteral("import QtQuick\nimport Varaqon.Catalogue\n"
                                            "AudioListenButton {}"),
                          QUrl());
        auto* button = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(button, nullptr) << component.errorString().toStdString();
        button->setProperty("bookId", book.id);
        button->setParentItem(home);
        click(button);
        ASSERT_TRUE(waitUntil([&] { return item("audioDetailsPage") != nullptr; }));
        delete button;
        QQuickItem* navigator = item("rootNavigator");
        ASSERT_TRUE(waitUntil([&] { return !navigator->property("busy").toBool(); }));
        settle();
    }

    QList<AudioItemEntity> tracksOf(const BookEntity& book) const {
        return world.audio->getAudioByBookId(book.id);
    }
    QString fileOf(const BookEntity& book, const AudioItemEntity& track) const {
        return FileService::instance().getAudioPath(book.id, track.getAwsName());
    }
    AudioDetailsController* details() const { return window->findChild<AudioDetailsController*>(); }
    // The row items of the track list that are built, by their row.
    QQuickItem* row(int index) const {
        QQuickItem* list = item("audioItemsList");
        if (!list)
            return nullptr;
        QQuickItem* content = qvariant_cast<QQuickItem*>(list->property("contentItem"));
        for (QQuickItem* child : content->childItems()) {
            if (child->property("row").toInt() == index && child->isVisible())
                return child;
        }
        return nullptr;
    }
    QQuickItem* inRow(int index, const char* objectName) const {
        QQuickItem* tile = row(index);
        return tile ? findItem(tile, QString::fromLatin1(objectName)) : nullptr;
    }
    bool queueIdle() const { return downloads.state().queue.isEmpty(); }
    // Opens the details page and waits until the first track is downloaded and prepared.
    QList<AudioItemEntity> openPrepared(const BookEntity& book) {
        openDetails(book);
        const QList<AudioItemEntity> tracks = tracksOf(book);
        EXPECT_TRUE(waitUntil(
            [&] { return queueIdle() && player.state().initialItem.id == tracks[0].id; }));
        return tracks;
    }
    QList<qint64> shownAudiobooks() {
        settle();
        QList<qint64> ids;
        QQuickItem* grid = item("audioGrid");
        for (int row = 0; grid && row < grid->property("count").toInt(); ++row) {
            QQuickItem* cell = nullptr;
            QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell),
                                      Q_ARG(int, row));
            if (cell)
                ids.append(cell->property("bookId").toLongLong());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static QList<qint64> idsOf(QList<BookEntity> books) {
        QList<qint64> ids;
        for (const BookEntity& book : books)
            ids.append(book.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    bool shown(const QByteArray& objectName) const {
        QQuickItem* found = item(objectName.constData());
        return found && found->isVisible();
    }
    QString text(const char* objectName) const {
        QQuickItem* found = item(objectName);
        return found ? found->property("text").toString() : QString();
    }
    static QString accessibleName(QQuickItem* control) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        return face ? face->text(QAccessible::Name) : QString();
    }

    catalogue_test::CatalogueWorld world;
    AudioRemoteDataSource remote{*world.api};
    AudioBloc audio{remote, *world.audio, *world.books};
    DownloadBloc downloads{*world.api, FileService::instance()};
    FakeAudioPlaybackService playback;
    VirtualClock clock;
    PlayerBloc player{playback,
                      clock,
                      [this](qint64 bookId, QString url, qint64 size) {
                          downloads.add(download_event::CheckAndDownload{bookId, url, size});
                      },
                      {}};
    PaymentsRemoteDataSource paymentsRemote{*world.api};
    PaymentsRepository paymentsRepository{paymentsRemote};
    PaymentsBloc payments{GetPayments(paymentsRepository), PurchaseUseCase(paymentsRepository),
                          *world.books, clock};
};

}  // namespace

// The details page lists the audiobook's tracks, fetches the first one at once, and "download
// all" fetches the others one at a time in list order, each row showing its progress.
TEST_F(AudioScreens, DownloadAllFetchesEveryTrackInOrderWithProgress) {
    start();
    const BookEntity book = ownedAudiobooks()[0];
    openDetails(book);
    const QList<AudioItemEntity> tracks = tracksOf(book);
    ASSERT_GE(tracks.size(), 3);
    ASSERT_TRUE(waitUntil([&] { return details()->tracks()->count() == tracks.size(); }));
    EXPECT_EQ(inRow(0, "trackTitle")->property("text").toString(),
              translate(tracks[0].title, book.lang));
    // The first track arrives by itself and the player is prepared with it.
    ASSERT_TRUE(
        waitUntil([&] { return queueIdle() && player.state().initialItem.id == tracks[0].id; }));
    ASSERT_TRUE(waitUntil([&] {
        return inRow(0, "deleteTrackButton") && inRow(0, "deleteTrackButton")->isVisible();
    }));
    snapshot("audio-details");

    QStringList started;
    QStringList percentages;  // what the running row's label showed
    downloads.listen([&](const DownloadState& previous, const DownloadState& current) {
        const DownloadModel& running = current.currentDownloading;
        if (running.url.isEmpty())
            return;
        if (running.url != previous.currentDownloading.url)
            started.append(running.url);
        for (int i = 0; i < tracks.size(); ++i) {
            QQuickItem* label =
                tracks[i].awsUrl == running.url ? inRow(i, "downloadLabel") : nullptr;
            if (label && label->property("text").toString().endsWith('%'))
                percentages.append(label->property("text").toString());
        }
    });
    QQuickItem* all = item("downloadAllButton");
    ASSERT_NE(all, nullptr);
    click(all);
    EXPECT_TRUE(details()->downloadingAll());
    ASSERT_TRUE(waitUntil([&] { return !item("downloadAllRow")->isVisible(); }, 30000));
    ASSERT_TRUE(waitUntil([&] { return queueIdle(); }));

    QStringList expected;
    for (qsizetype i = 1; i < tracks.size(); ++i) {
        expected.append(tracks[i].awsUrl);
        EXPECT_TRUE(QFileInfo::exists(fileOf(book, tracks[i]))) << i;
    }
    EXPECT_EQ(started, expected) << "one at a time, in list order";
    EXPECT_FALSE(percentages.isEmpty()) << "the rows show the progress";
    settle();
    for (int i = 0; i < tracks.size(); ++i) {
        QQuickItem* remove = inRow(i, "deleteTrackButton");
        EXPECT_TRUE(remove && remove->isVisible()) << i;
    }
}

// A track whose transfer breaks off leaves no file, its row offers the download again, the
// user is told, and the queue goes on with the next tracks.
TEST_F(AudioScreens, AFailedTrackLeavesNoFileAndTheQueueGoesOn) {
    start();
    const BookEntity book = ownedAudiobooks()[1];
    openDetails(book);
    const QList<AudioItemEntity> tracks = tracksOf(book);
    ASSERT_GE(tracks.size(), 3);
    ASSERT_TRUE(
        waitUntil([&] { return queueIdle() && player.state().initialItem.id == tracks[0].id; }));
    SimulatorProcess::shared().armFault(QUrl(tracks[1].awsUrl).path(), "cut:100",
                                        SimulatorProcess::kOneTransfer);

    click(item("downloadAllButton"));
    ASSERT_TRUE(waitUntil(
        [&] { return downloads.state().lastFailure.url == tracks[1].awsUrl && queueIdle(); },
        30000));
    EXPECT_FALSE(QFileInfo::exists(fileOf(book, tracks[1])));
    for (qsizetype i = 2; i < tracks.size(); ++i)
        EXPECT_TRUE(QFileInfo::exists(fileOf(book, tracks[i]))) << i;
    const QStringList left =
        QDir(FileService::instance().getAudioDir(book.id)).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.size(), tracks.size() - 1) << left.join(", ").toStdString();
    EXPECT_TRUE(AppSnackBar::instance().property("shown").toBool());

    settle();
    QQuickItem* retry = inRow(1, "trackDownloadButton");
    ASSERT_TRUE(retry && retry->isVisible());
    EXPECT_EQ(inRow(1, "downloadLabel")->property("text").toString(),
              AppFormatter::formatBytes(tracks[1].fileSize));
    // The download-all row offers the missing track again.
    EXPECT_TRUE(item("downloadAllRow")->isVisible());
    SimulatorProcess::shared().clearFaults();
    click(retry);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(fileOf(book, tracks[1])); }, 10000));
    EXPECT_TRUE(waitUntil([&] { return inRow(1, "deleteTrackButton")->isVisible(); }));
}

// Deleting a track's file turns its row back into a download; a tap on a row without a file
// does nothing, a tap on a downloaded row plays it.
TEST_F(AudioScreens, RowsPlayDownloadedTracksAndDeletingAFileUpdatesTheRow) {
    start();
    const BookEntity book = ownedAudiobooks()[2];
    openDetails(book);
    const QList<AudioItemEntity> tracks = tracksOf(book);
    ASSERT_TRUE(
        waitUntil([&] { return queueIdle() && player.state().initialItem.id == tracks[0].id; }));

    click(row(1));  // not downloaded
    drainEvents(10);
    EXPECT_TRUE(playback.calls.isEmpty());

    click(row(0));
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::playing; }));
    EXPECT_EQ(player.state().audioItem.id, tracks[0].id);
    EXPECT_TRUE(waitUntil([&] { return row(0)->property("selected").toBool(); }));
    EXPECT_EQ(item("playPauseButton")->property("showsPause").toBool(), true);
    snapshot("player");

    click(inRow(0, "deleteTrackButton"));
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(fileOf(book, tracks[0])); }));
    EXPECT_TRUE(waitUntil([&] { return inRow(0, "trackDownloadButton")->isVisible(); }));
    EXPECT_FALSE(inRow(0, "deleteTrackButton")->isVisible());
}

// Ctrl+F on the details page opens the track search with the cursor in its field; the
// results mark the search text, and a text that matches nothing says so.
TEST_F(AudioScreens, CtrlFSearchesTheTracks) {
    start();
    const BookEntity book = ownedAudiobooks()[0];
    openDetails(book);
    const QList<AudioItemEntity> tracks = tracksOf(book);
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(details()->sectionType(), static_cast<int>(SectionType::search));
    QQuickItem* field = findItem(item("audioSearchField"), QStringLiteral("inputFieldText"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasActiveFocus());

    type(QStringLiteral("qwxyz"));
    ASSERT_TRUE(waitUntil([&] { return details()->query() == QStringLiteral("qwxyz"); }));
    EXPECT_TRUE(waitUntil([&] { return item("audioNotFound")->isVisible(); }));
    EXPECT_TRUE(item("audioNotFound")->property("text").toString().contains("qwxyz"));
}

// Leaving a details page while a track plays shows the mini player under the pages; its
// button row and the media keys drive the player, and its close button stops it.
TEST_F(AudioScreens, TheMiniPlayerDrivesThePlayerAndItsCloseButtonStopsIt) {
    start();
    const BookEntity book = ownedAudiobooks()[0];
    openDetails(book);
    const QList<AudioItemEntity> tracks = tracksOf(book);
    ASSERT_TRUE(
        waitUntil([&] { return queueIdle() && player.state().initialItem.id == tracks[0].id; }));
    EXPECT_FALSE(item("audioPlayerTab")->isVisible());
    click(item("playPauseButton"));
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::playing; }));

    press(Qt::Key_Left, Qt::AltModifier);  // back to the pages
    ASSERT_TRUE(waitUntil([&] {
        return item("audioDetailsPage") == nullptr || !item("audioDetailsPage")->isVisible();
    }));
    QQuickItem* tab = item("audioPlayerTab");
    ASSERT_TRUE(waitUntil([&] { return tab->isVisible() && tab->height() == 96; }));
    EXPECT_EQ(item("playerTabBookTitle")->property("text").toString(),
              translate(book.title, book.lang));
    EXPECT_EQ(item("playerTabTrackTitle")->property("text").toString(),
              translate(tracks[0].title, book.lang));
    snapshot("mini-player");

    // A key without a character: sent with an empty text.
    QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key_MediaTogglePlayPause, QString(),
                        Qt::NoModifier);
    EXPECT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::paused; }));
    click(findItem(tab, QStringLiteral("playPauseButton")));
    EXPECT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::playing; }));

    click(item("playerTabClose"));
    EXPECT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::initial; }));
    EXPECT_TRUE(waitUntil([&] { return !tab->isVisible(); }));
    EXPECT_TRUE(playback.calls.contains("stop"));
}

// The audiobooks page lists the owned audiobooks; a cover opens the book page, whose listen
// button opens the details page (which fetches the first track). "Only downloaded" then lists
// that audiobook alone, and deleting its tracks from the book page empties that list.
TEST_F(AudioScreens, TheAudiobooksPageListsTheOwnedOnesAndFollowsTheirDownloads) {
    start();
    root->navigationBloc().select(2);
    ASSERT_TRUE(waitUntil([&] { return item("audioPage") && item("audioPage")->isVisible(); }));
    const QList<BookEntity> owned = ownedAudiobooks();
    ASSERT_GE(owned.size(), 2);
    ASSERT_TRUE(waitUntil([&] { return shownAudiobooks() == idsOf(owned); }));
    snapshot("audios");

    const BookEntity& book = owned[0];
    click(item(QStringLiteral("bookTile_%1").arg(book.id).toLatin1().constData()));
    ASSERT_TRUE(waitUntil([&] { return shown("audioListenButton"); }));
    click(item("audioListenButton"));
    ASSERT_TRUE(waitUntil([&] { return item("audioDetailsPage") != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return !tracksOf(book).isEmpty(); }, 10000));
    ASSERT_TRUE(waitUntil(
        [&] { return queueIdle() && player.state().initialItem.id == tracksOf(book)[0].id; }));
    const QList<AudioItemEntity> tracks = tracksOf(book);
    EXPECT_EQ(text("playerTrackTitle"), translate(tracks[0].title, book.lang));

    press(Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return item("audioDetailsPage") == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return !item("rootNavigator")->property("busy").toBool(); }));
    click(item("secondChoice"));
    ASSERT_TRUE(waitUntil([&] { return shownAudiobooks() == QList<qint64>{book.id}; }))
        << QDebug::toString(shownAudiobooks()).toStdString();

    click(item(QStringLiteral("bookTile_%1").arg(book.id).toLatin1().constData()));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* remove = item("audioDeleteButton");
        return remove && remove->isVisible();
    }));
    click(item("audioDeleteButton"));
    ASSERT_TRUE(waitUntil([&] { return shown("dialogAcceptButton"); }));
    click(item("dialogAcceptButton"));
    EXPECT_TRUE(waitUntil([&] { return tracksOf(book).isEmpty(); }));
    EXPECT_FALSE(QFileInfo::exists(fileOf(book, tracks[0])));
    press(Qt::Key_Left, Qt::AltModifier);  // the book page
    EXPECT_TRUE(waitUntil([&] { return shownAudiobooks().isEmpty(); }));
}

// The full player's controls: play, the position as mm:ss (minutes within the hour), next and
// previous track, the speed and repeat menus with their marks, and the volume icons.
TEST_F(AudioScreens, TheFullPlayerDrivesThePlayer) {
    start();
    const BookEntity book = ownedAudiobooks()[0];
    const QList<AudioItemEntity> tracks = openPrepared(book);
    ASSERT_GE(tracks.size(), 2);
    EXPECT_EQ(text("elapsedTime"), QStringLiteral("00:00"));
    EXPECT_EQ(text("remainingTime"), "-" + AppFormatter::countDuration(tracks[0].second));

    click(item("playPauseButton"));
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::playing; }));
    playback.reportPosition(3725 * 1000);
    EXPECT_TRUE(waitUntil([&] { return text("elapsedTime") == QStringLiteral("02:05"); }));

    // The next track is fetched while this one plays.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(fileOf(book, tracks[1])); }, 10000));
    click(item("nextButton"));
    ASSERT_TRUE(waitUntil([&] { return player.state().audioItem.id == tracks[1].id; }));
    EXPECT_EQ(text("playerTrackTitle"), translate(tracks[1].title, book.lang));
    click(item("previousButton"));
    ASSERT_TRUE(waitUntil([&] { return player.state().audioItem.id == tracks[0].id; }));

    struct MenuCase {
        const char* button;
        const char* menu;
        int entry;
        std::function<bool()> applied;
    };
    const MenuCase cases[] = {
        {"audioSpeedButton", "audioSpeedMenu", 5,
         [&] {
             return player.state().playbackRate == 2.0 && playback.rate == 2.0 &&
                    AppPref::getNumber(AppPref::kAudioSpeed, 1.0) == 2.0;
         }},
        {"audioSpeedButton", "audioSpeedMenu", 1,
         [&] { return qAbs(player.state().playbackRate - 0.745) < 1e-9; }},
        {"repeatOptionsButton", "repeatOptionsMenu", 4,
         [&] { return player.state().repeatOptions == RepeatOptions::min15; }},
        {"repeatOptionsButton", "repeatOptionsMenu", 5,
         [&] { return player.state().repeatOptions == RepeatOptions::onlyOne; }},
    };
    for (const MenuCase& menuCase : cases) {
        SCOPED_TRACE(std::string(menuCase.menu) + " " + std::to_string(menuCase.entry));
        const QByteArray entry =
            QByteArray(menuCase.menu) + "_" + QByteArray::number(menuCase.entry);
        click(item(menuCase.button));
        ASSERT_TRUE(waitUntil([&] { return shown(entry); }));
        click(item(entry.constData()));
        EXPECT_TRUE(waitUntil(menuCase.applied));
        ASSERT_TRUE(waitUntil([&] { return !shown(entry); }));
        click(item(menuCase.button));
        ASSERT_TRUE(waitUntil([&] { return shown(entry); }));
        EXPECT_TRUE(item(entry.constData())->property("current").toBool()) << "marked";
        press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !shown(entry); }));
    }
    EXPECT_EQ(item("repeatOptionsButton")->property("toolTipText").toString(),
              trKey("player.loop_one"));

    click(item("volumeDownButton"));
    EXPECT_EQ(playback.volume, 0.0);
    EXPECT_EQ(item("volumeSlider")->property("value").toDouble(), 0.0);
    click(item("volumeUpButton"));
    EXPECT_EQ(playback.volume, 1.0);
}

// The full player by the keyboard alone: Tab reaches play/pause (named "pause" while it
// plays), the position (Right seeks one step on) and the speed button, whose menu opens with
// Enter or Space, starts on the current speed, takes Down and Enter, and on Escape gives the
// keyboard back to the button.
TEST_F(AudioScreens, ThePlayerWorksFromTheKeyboard) {
    start();
    const BookEntity book = ownedAudiobooks()[0];
    openPrepared(book);
    QQuickItem* play = item("playPauseButton");
    EXPECT_EQ(accessibleName(play), trKey("player.play"));

    ASSERT_TRUE(tabTo("playPauseButton")) << focusedName().toStdString();
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::playing; }));
    EXPECT_TRUE(waitUntil([&] { return accessibleName(play) == trKey("player.pause"); }));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::paused; }));
    EXPECT_EQ(accessibleName(play), trKey("player.play"));

    ASSERT_TRUE(tabTo("positionSlider")) << focusedName().toStdString();
    EXPECT_EQ(accessibleName(item("positionSlider")), trKey("player.position"));
    playback.calls.clear();
    press(Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return playback.calls.contains(QStringLiteral("seek 5000")); }))
        << playback.calls.join(", ").toStdString();

    ASSERT_TRUE(tabTo("audioSpeedButton")) << focusedName().toStdString();
    struct Step {
        Qt::Key opens;
        double rate;
    };
    // From 1.0, Down chooses the next speed each time.
    for (const Step& step : {Step{Qt::Key_Return, 1.25}, Step{Qt::Key_Space, 1.5}}) {
        press(step.opens);
        ASSERT_TRUE(waitUntil([&] { return shown("audioSpeedMenu_0"); }));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return player.state().playbackRate == step.rate; }));
        ASSERT_TRUE(waitUntil([&] { return !shown("audioSpeedMenu_0"); }));
        EXPECT_EQ(focusedName(), "audioSpeedButton");
    }
    EXPECT_TRUE(item("audioSpeedButton")->property("toolTipText").toString().contains("1.5x"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return shown("audioSpeedMenu_0"); }));
    EXPECT_TRUE(item("audioSpeedButton")->property("toolTipText").toString().isEmpty())
        << "no tooltip over the open menu";
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !shown("audioSpeedMenu_0"); }));
    EXPECT_EQ(focusedName(), "audioSpeedButton");
    EXPECT_EQ(player.state().playbackRate, 1.5);
    EXPECT_NE(item("audioDetailsPage"), nullptr) << "Escape closed the menu only";
}

// Escape and the back arrow (named "back") leave the details page.
TEST_F(AudioScreens, EscapeAndTheBackArrowLeaveTheDetailsPage) {
    start();
    const BookEntity book = ownedAudiobooks()[0];
    const std::function<void()> leaves[] = {
        [&] { press(Qt::Key_Escape); },
        [&] {
            EXPECT_EQ(accessibleName(item("audioDetailsBack")), trKey("reg.back"));
            click(item("audioDetailsBack"));
        },
    };
    for (const auto& leave : leaves) {
        openDetails(book);
        leave();
        ASSERT_TRUE(waitUntil([&] { return item("audioDetailsPage") == nullptr; }));
        ASSERT_TRUE(waitUntil([&] { return !item("rootNavigator")->property("busy").toBool(); }));
    }
}

// Tracks that cannot be loaded: the panel says so with the reason and a retry button, which
// lists them once the shop answers again. An audiobook without tracks says that instead.
TEST_F(AudioScreens, TheDetailsPageSaysWhenItHasNoTracksAndRetriesAFailedLoad) {
    start();
    const BookEntity book = ownedAudiobooks()[0];
    SimulatorProcess::shared().armFault("/api/v1/audio", "http500", -1);
    showDetails(book);
    ASSERT_TRUE(waitUntil([&] { return shown("audioRetry"); }));
    EXPECT_EQ(text("audioMessageText"), "Audiokitob qismlarini yuklab boʻlmadi");
    EXPECT_EQ(text("audioFailureReason"), trKey("toast.format_error"));
    EXPECT_FALSE(shown("audioItemsList"));
    snapshot("audio-details-failed");

    SimulatorProcess::shared().clearFaults();
    item("audioRetry")->forceActiveFocus();
    press(Qt::Key_Return);  // a real button: the keyboard presses it too
    ASSERT_TRUE(waitUntil(
        [&] {
            return !tracksOf(book).isEmpty() &&
                   details()->tracks()->count() == tracksOf(book).size();
        },
        10000));
    EXPECT_FALSE(shown("audioMessage"));
    EXPECT_TRUE(shown("audioItemsList"));
    click(item("audioBackChoice"));
    ASSERT_TRUE(waitUntil([&] { return item("audioDetailsPage") == nullptr; }));

    // Stored without tracks: loaded, and empty.
    const BookEntity empty = ownedAudiobooks()[1];
    AudioModel record;
    record.id = empty.id;
    record.title = empty.title;
    await(world.store->box<AudioModel>(HiveService::kAudios).put(empty.id, record));
    showDetails(empty);
    ASSERT_TRUE(waitUntil([&] { return shown("audioMessage"); }));
    EXPECT_EQ(details()->status(), int(SubmissionStatus::success));
    EXPECT_EQ(text("audioMessageText"), "Bu audiokitobda hozircha qismlar yoʻq");
    EXPECT_FALSE(shown("audioRetry"));
}

// Signing out stops the audiobook and hides the mini player.
TEST_F(AudioScreens, SigningOutStopsThePlayer) {
    await(AppPref::putObject({{"token", catalogue_test::kDemoToken},
                              {"username", "demo@varaqon.uz"},
                              {"first_name", "Demo"}}));
    start();
    const BookEntity book = ownedAudiobooks()[0];
    openPrepared(book);
    click(item("playPauseButton"));
    ASSERT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::playing; }));
    ASSERT_NE(root->authBloc(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return root->authBloc()->signedIn(); }));

    root->authBloc()->logout();
    EXPECT_TRUE(waitUntil([&] { return player.state().status == PlayerStatus::initial; }));
    EXPECT_TRUE(playback.calls.contains("stop"));
    EXPECT_FALSE(item("audioPlayerTab")->isVisible());
}

}  // namespace audio_screens_test
