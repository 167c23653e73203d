/*
 * Turns the tracks of one audiobook, plus snapshots of the download queue and the player's track,
 * into list rows. Each setter compares the new snapshot with the held one and announces the roles
 * that may differ, while data() works out every value from the held state when a view asks. File
 * presence is the exception: it is cached in downloaded_, index for index with tracks_, and looked
 * up on disk only by a full reset or refreshFiles().
 */
#include "features/audio/presentation/AudioTrackListModel.h"

#include <algorithm>

#include "core/extensions/StringExtension.h"
#include "utils/AppFormatter.h"
#include "utils/FileService.h"

void AudioTrackListModel::setTracks(const QList<AudioItemEntity>& tracks, qint64 bookId,
                                    const QString& lang) {
    // The shortcut needs the same audiobook, language and ids in the same order. It keeps
    // downloaded_ as it is, which still fits because no row has moved.
    if (bookId == bookId_ && lang == lang_ && sameIds(tracks)) {
        // A bookmark changed: the rows stay (and the list keeps its scroll position).
        const QList<AudioItemEntity> old = std::exchange(tracks_, tracks);
        for (int row = 0; row < count(); ++row) {
            if (!(old[row] == tracks_[row]))
                changed(row, {TitleRole, IsSavedRole});
        }
        return;
    }
    const int oldCount = count();
    beginResetModel();
    tracks_ = tracks;
    bookId_ = bookId;
    lang_ = lang;
    downloaded_.resize(tracks_.size());
    // bookId_ must already hold the new audiobook here, since fileExists() looks in that
    // audiobook's folder. Filling the cache inside the reset keeps views from pairing new tracks
    // with old flags.
    for (qsizetype row = 0; row < tracks_.size(); ++row)
        downloaded_[row] = fileExists(tracks_[row]);
    endResetModel();
    if (oldCount != count())
        emit countChanged();
}

// Compares position by position, so ids 1, 2, 3 against 1, 3, 2 count as different and lead to a
// reset.
bool AudioTrackListModel::sameIds(const QList<AudioItemEntity>& tracks) const {
    if (tracks.size() != tracks_.size())
        return false;
    for (qsizetype row = 0; row < tracks.size(); ++row) {
        if (tracks[row].id != tracks_[row].id)
            return false;
    }
    return true;
}

// Announces nothing to the views, although the addresses that data() compares with the queue
// depend on it.
void AudioTrackListModel::setTasIxNetwork(bool tasIx) {
    tasIx_ = tasIx;
}

QString AudioTrackListModel::downloadUrl(int row) const {
    if (row < 0 || row >= count())
        return {};
    const AudioItemEntity& track = tracks_[row];
    return tasIx_ ? track.tasixUrl : track.awsUrl;
}

QString AudioTrackListModel::queueUrl(int row) const {
    // The first track is fetched from its preferred address when an audiobook opens, which
    // may be the other one than the row's own button uses.
    const QString own = downloadUrl(row);
    // The row's own address wins when both are queued. The preferred one is returned only when it
    // alone is queued; with neither queued the result is again the own address, ready for a new
    // download.
    if (own.isEmpty() || downloads_.queue.contains(own))
        return own;
    const QString preferred = tracks_[row].preferredUrl();
    return downloads_.queue.contains(preferred) ? preferred : own;
}

bool AudioTrackListModel::fileExists(const AudioItemEntity& track) const {
    // The name comes from the internet address whichever address the track is downloaded from, so
    // changing network does not change which file is looked for.
    return FileService::instance().existsAudio(bookId_, track.getAwsName());
}

void AudioTrackListModel::refreshFiles() {
    for (qsizetype row = 0; row < tracks_.size(); ++row) {
        const bool present = fileExists(tracks_[row]);
        if (present != downloaded_[row]) {
            downloaded_[row] = present;
            changed(static_cast<int>(row), {DownloadedRole});
        }
    }
}

void AudioTrackListModel::setDownloads(const Downloads& downloads) {
    if (downloads == downloads_)
        return;
    // The new state is stored before any signal, because a view may call data() from within
    // dataChanged.
    const Downloads previous = std::exchange(downloads_, downloads);
    // A queue change can alter which address queueUrl() picks for any row, so all rows are
    // announced. The roles include the progress ones, which is why the rest can be skipped.
    if (previous.queue != downloads_.queue) {
        for (int row = 0; row < count(); ++row)
            changed(row, {QueuedRole, DownloadingRole, ReceivedRole, TotalRole, DownloadLabelRole,
                          ProgressRole});
        return;
    }
    // A progress report: only the rows of the previous and the current address change.
    const QList<int> roles{DownloadingRole, ReceivedRole, TotalRole, DownloadLabelRole,
                           ProgressRole};
    const int before = rowOfUrl(previous.currentUrl);
    const int now = rowOfUrl(downloads_.currentUrl);
    // When the download moves from row 2 to row 5, row 2 must be redrawn to drop its progress and
    // row 5 to start showing it. Within one track both are the same row, announced once.
    if (before >= 0)
        changed(before, roles);
    if (now >= 0 && now != before)
        changed(now, roles);
}

// Checks both addresses, as a track may be queued under its preferred one while its button uses
// the other. The first matching row wins, and an empty address matches none.
int AudioTrackListModel::rowOfUrl(const QString& url) const {
    if (url.isEmpty())
        return -1;
    for (int row = 0; row < count(); ++row) {
        if (downloadUrl(row) == url || tracks_[row].preferredUrl() == url)
            return row;
    }
    return -1;
}

void AudioTrackListModel::setSelectedTrack(qint64 trackId) {
    if (trackId == selectedTrackId_)
        return;
    const qint64 previous = std::exchange(selectedTrackId_, trackId);
    for (int row = 0; row < count(); ++row) {
        if (tracks_[row].id == previous || tracks_[row].id == trackId)
            changed(row, {SelectedRole});
    }
}

void AudioTrackListModel::retranslate() {
    // The guard matters because an empty list has no valid first or last index to announce.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {TitleRole});
}

void AudioTrackListModel::changed(int row, const QList<int>& roles) {
    emit dataChanged(index(row), index(row), roles);
}

int AudioTrackListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant AudioTrackListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const int row = index.row();
    const AudioItemEntity& track = tracks_[row];
    const QString url = queueUrl(row);
    // With nothing downloading the current address may be empty, so without the first test a track
    // that has no address would appear to be running.
    const bool running = !url.isEmpty() && url == downloads_.currentUrl;
    switch (role) {
        case TrackIdRole:
            return track.id;
        case TitleRole:
            return translate(track.title, lang_);
        case SecondRole:
            return track.second;
        case FileSizeRole:
            return track.fileSize;
        case IsSavedRole:
            return track.isSaved;
        case DownloadedRole:
            return downloaded_.value(row);
        case DownloadingRole:
            return running;
        case QueuedRole:
            return !url.isEmpty() && downloads_.queue.contains(url);
        case ReceivedRole:
            return running ? downloads_.received : 0;
        case TotalRole:
            // The size reported by the running download comes first; until it is known, the
            // catalogue's size stands in.
            return running && downloads_.total > 0 ? downloads_.total : track.fileSize;
        case SelectedRole:
            return track.id == selectedTrackId_;
        case DurationTextRole:
            return AppFormatter::countDuration(std::max<qint64>(0, track.second));
        case DownloadLabelRole:
            return downloadLabel(
                running, running ? downloads_.received : 0,
                running && downloads_.total > 0 ? downloads_.total : track.fileSize);
        case ProgressRole:
            // Unlike the label, this does not fall back to the catalogue's size: 30 of 40 bytes
            // gives 0.75, but an unknown total gives 0. The cast avoids integer division.
            return running && downloads_.total > 0
                       ? std::min(1.0, static_cast<double>(downloads_.received) / downloads_.total)
                       : 0.0;
        default:
            return {};
    }
}

QHash<int, QByteArray> AudioTrackListModel::roleNames() const {
    static const QHash<int, QByteArray> names{
        {TrackIdRole, "trackId"},
        {TitleRole, "title"},
        {SecondRole, "second"},
        {FileSizeRole, "fileSize"},
        {IsSavedRole, "isSaved"},
        {DownloadedRole, "downloaded"},
        {DownloadingRole, "downloading"},
        {QueuedRole, "queued"},
        {ReceivedRole, "received"},
        {TotalRole, "total"},
        {SelectedRole, "selected"},
        {DurationTextRole, "durationText"},
        {DownloadLabelRole, "downloadLabel"},
        {ProgressRole, "progress"},
    };
    return names;
}

// For a running download, 50 of 200 bytes is shown as a percentage, 210 of 200 is capped to 200 of
// 200, and 0 received still shows the size. The first test also keeps a zero total out of the
// percentage.
QString AudioTrackListModel::downloadLabel(bool isDownloading, qint64 received, qint64 total) {
    if (isDownloading && received > 0 && total <= 0)
        return AppFormatter::formatBytes(received);  // the length is not known
    // A server may send a little more than the catalogue's size before it is stopped; the
    // label stays at 100 %.
    if (isDownloading && received > 0)
        return AppFormatter::countPercentage(static_cast<double>(std::min(received, total)),
                                             static_cast<double>(total));
    return AppFormatter::formatBytes(total);
}
