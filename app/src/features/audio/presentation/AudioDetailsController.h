#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>

#include "features/audio/presentation/AudioTrackListModel.h"
#include "features/audio/presentation/DownloadAllControl.h"
#include "features/books/domain/BookEntity.h"

class AudioBloc;
class AudioLocalDataSource;
class BookBloc;
class BookLocalDataSource;
class DownloadBloc;
class NetworkBloc;
class PlayerBloc;
struct AudioState;
struct DownloadState;

// What the audiobook details page does, for one opened audiobook: loads its tracks through
// the shared AudioBloc, keeps the panel's rows (all tracks, bookmarks or search results) in
// step with the download queue and the player, runs the "download all" row and the track
// actions, and prepares the player with the first track (downloading it first when needed).
//
// Made by the page, it takes the shared machines the application root gave its engine, and
// the audiobook once, when it is built: the catalogue's selected book, or the audiobook named
// by `bookId` (the mini player opens the playing one).
class AudioDetailsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double bookId READ bookIdValue WRITE setBookIdValue NOTIFY changed)
    Q_PROPERTY(QString bookTitle READ bookTitle NOTIFY changed)  // in the interface's script
    Q_PROPERTY(QString bookImage READ bookImage NOTIFY changed)
    // The title of the track the player shows: the playing one while it plays this audiobook,
    // else the prepared one; in the interface's script.
    Q_PROPERTY(QString trackTitle READ trackTitle NOTIFY changed)
    Q_PROPERTY(AudioTrackListModel* tracks READ tracks CONSTANT)
    Q_PROPERTY(int status READ status NOTIFY changed)  // SubmissionStatus of the track list
    // Why the track list could not be loaded, ready to show; empty unless status is failure.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int sectionType READ sectionType NOTIFY changed)
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(int trackCount READ trackCount NOTIFY changed)  // all tracks, whatever is shown
    Q_PROPERTY(bool showDownloadAll READ showDownloadAll NOTIFY changed)
    Q_PROPERTY(bool downloadingAll READ downloadingAll NOTIFY changed)
    Q_PROPERTY(QString downloadAllLabel READ downloadAllLabel NOTIFY changed)
    Q_PROPERTY(bool hasCurrentTrack READ hasCurrentTrack NOTIFY changed)
    Q_PROPERTY(bool currentTrackSaved READ currentTrackSaved NOTIFY changed)
    // Whether the player plays this audiobook (otherwise the page shows the prepared track).
    Q_PROPERTY(bool isCurrentBook READ isCurrentBook NOTIFY changed)

public:
    struct Services {
        AudioBloc* audio = nullptr;
        AudioLocalDataSource* store = nullptr;
        PlayerBloc* player = nullptr;
        DownloadBloc* downloads = nullptr;
        NetworkBloc* network = nullptr;  // none: the internet addresses
    };

    AudioDetailsController(Services services, BookEntity book, QObject* parent = nullptr);
    // For screens: the services come from the engine, the audiobook when it is built.
    explicit AudioDetailsController(QObject* parent = nullptr);
    ~AudioDetailsController() override;

    void classBegin() override;
    void componentComplete() override;

    // Makes sure the audiobook's folder exists and asks for its track list.
    Q_INVOKABLE void open();
    // The page closes: the shared AudioBloc forgets the audiobook.
    Q_INVOKABLE void close();
    // Asks for the track list again after a failed load.
    Q_INVOKABLE void retry();

    qint64 bookId() const { return book_.id >= 0 ? book_.id : requestedBookId_; }
    void setBookId(qint64 id);
    double bookIdValue() const { return static_cast<double>(bookId()); }
    void setBookIdValue(double id) { setBookId(static_cast<qint64>(id)); }
    QString bookTitle() const;
    QString bookImage() const { return book_.image; }
    QString trackTitle() const;
    AudioTrackListModel* tracks() { return &rows_; }
    int status() const;
    QString error() const;
    int sectionType() const;
    QString query() const;
    int trackCount() const;
    bool showDownloadAll() const { return downloadAll_.isVisible(); }
    bool downloadingAll() const { return downloadAll_.isDownloading(); }
    qint64 downloadAllBytes() const { return downloadAll_.remainingBytes(); }
    QString downloadAllLabel() const;
    bool hasCurrentTrack() const { return currentTrack() != nullptr; }
    bool currentTrackSaved() const;
    bool isCurrentBook() const;

    Q_INVOKABLE void selectSection(int sectionType);
    Q_INVOKABLE void search(const QString& text);
    // A row was tapped: plays or pauses its track when its file is present, otherwise nothing.
    Q_INVOKABLE void tapTrack(int row);
    // Queues the row's track at the end of the download queue.
    Q_INVOKABLE void downloadTrack(int row);
    Q_INVOKABLE void cancelTrack(int row);
    Q_INVOKABLE void deleteTrack(int row);
    Q_INVOKABLE void removeBookmark(int row);
    Q_INVOKABLE void toggleDownloadAll();
    // The bookmark of the track the player is on.
    Q_INVOKABLE void toggleCurrentBookmark();
    // The play button of the full player: plays or pauses this audiobook when the player is
    // on it, otherwise makes its tracks the playlist and starts the prepared track.
    Q_INVOKABLE void playPause();

signals:
    void changed();

private:
    bool ready() const { return services_.audio != nullptr; }
    void attach();
    BookEntity bookFromEngine() const;
    void audioStateChanged(const AudioState& previous, const AudioState& current);
    void downloadStateChanged(const DownloadState& previous, const DownloadState& current);
    void showRows();
    void preparePlayer();
    void setPlaylist();
    QString trackPath(const AudioItemEntity& track) const;
    DownloadAllControl::IsPresent trackPresent() const;
    bool onTasIxNetwork() const;
    const AudioItemEntity* rowTrack(int row) const;
    const AudioItemEntity* currentTrack() const;
    const AudioState& audioState() const;

    Services services_;
    BookBloc* catalogue_ = nullptr;           // the selected book (screens only)
    BookLocalDataSource* library_ = nullptr;  // a book named by id (screens only)
    BookEntity book_;
    qint64 requestedBookId_ = -1;
    AudioTrackListModel rows_;
    DownloadAllControl downloadAll_;
    bool collected_ = false;
    bool open_ = false;
    int audioListener_ = -1;
    int downloadListener_ = -1;
    int playerListener_ = -1;
};
