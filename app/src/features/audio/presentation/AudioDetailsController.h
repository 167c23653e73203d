#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include "features/audio/presentation/AudioTrackListModel.h"
#include "features/audio/presentation/DownloadAllControl.h"
#include "features/books/domain/BookEntity.h"

class AudioBloc;
class AudioLocalDataSource;
class DownloadBloc;
class NetworkBloc;
class PlayerBloc;
struct AudioState;
struct DownloadState;

// What the audiobook details page does, for one opened audiobook: loads its tracks through
// the shared AudioBloc, keeps the panel's rows (all tracks, bookmarks or search results) in
// step with the download queue and the player, runs the "download all" row and the track
// actions, and prepares the player with the first track (downloading it first when needed).
class AudioDetailsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++ for one opened audiobook")
    Q_PROPERTY(qint64 bookId READ bookId CONSTANT)
    Q_PROPERTY(AudioTrackListModel* tracks READ tracks CONSTANT)
    Q_PROPERTY(int status READ status NOTIFY changed)  // SubmissionStatus of the track list
    Q_PROPERTY(int sectionType READ sectionType NOTIFY changed)
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(int trackCount READ trackCount NOTIFY changed)  // all tracks, whatever is shown
    Q_PROPERTY(bool showDownloadAll READ showDownloadAll NOTIFY changed)
    Q_PROPERTY(bool downloadingAll READ downloadingAll NOTIFY changed)
    Q_PROPERTY(qint64 downloadAllBytes READ downloadAllBytes NOTIFY changed)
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
    ~AudioDetailsController() override;

    // Makes sure the audiobook's folder exists and asks for its track list.
    Q_INVOKABLE void open();
    // The page closes: the shared AudioBloc forgets the audiobook.
    Q_INVOKABLE void close();

    qint64 bookId() const { return book_.id; }
    AudioTrackListModel* tracks() { return &rows_; }
    int status() const;
    int sectionType() const;
    QString query() const;
    int trackCount() const;
    bool showDownloadAll() const { return downloadAll_.isVisible(); }
    bool downloadingAll() const { return downloadAll_.isDownloading(); }
    qint64 downloadAllBytes() const { return downloadAll_.remainingBytes(); }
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
    BookEntity book_;
    AudioTrackListModel rows_;
    DownloadAllControl downloadAll_;
    bool collected_ = false;
    bool open_ = false;
    int audioListener_ = -1;
    int downloadListener_ = -1;
    int playerListener_ = -1;
};
