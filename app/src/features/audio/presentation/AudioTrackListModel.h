#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVector>

#include "features/audio/domain/AudioItemEntity.h"

// The track rows of the audiobook panel: each track with whether its file is present, its
// place in the download queue and whether the player is on it. Titles are converted to the
// interface script when a row is drawn.
class AudioTrackListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the track rows are filled from the open audiobook in C++")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        TrackIdRole = Qt::UserRole + 1,
        TitleRole,
        SecondRole,
        FileSizeRole,
        IsSavedRole,
        DownloadedRole,   // the file named after the internet address is present
        DownloadingRole,  // its address is the one being fetched now
        QueuedRole,       // its address waits in (or runs from) the queue
        ReceivedRole,
        TotalRole,
        SelectedRole,       // the player's current track
        DurationTextRole,   // "mm:ss"
        DownloadLabelRole,  // the percentage while its bytes arrive, else the size
        ProgressRole,       // 0 to 1 while it downloads
    };
    Q_ENUM(Role)

    // Where the queue stands, as far as the rows show it.
    struct Downloads {
        QString currentUrl;
        qint64 received = 0;
        qint64 total = 0;
        QStringList queue;
        bool operator==(const Downloads&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // The rows' titles are converted for `lang`; files are looked up in the audiobook's folder.
    void setTracks(const QList<AudioItemEntity>& tracks, qint64 bookId, const QString& lang);
    const QList<AudioItemEntity>& tracks() const { return tracks_; }
    // The address a row downloads from: the TAS-IX one on a TAS-IX network, else the internet one.
    void setTasIxNetwork(bool tasIx);
    QString downloadUrl(int row) const;
    // The address of the row's track in the queue when it is queued, else its download address.
    QString queueUrl(int row) const;
    void setDownloads(const Downloads& downloads);
    void setSelectedTrack(qint64 trackId);
    // Looks for the track files again (after a download or a deletion).
    void refreshFiles();
    bool isDownloaded(int row) const { return downloaded_.value(row); }
    void retranslate();

    // The label of a download control: the percentage received while its bytes arrive (the
    // bytes received when no length is known), otherwise the size.
    static QString downloadLabel(bool isDownloading, qint64 received, qint64 total);

    int count() const { return static_cast<int>(tracks_.size()); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    bool fileExists(const AudioItemEntity& track) const;
    bool sameIds(const QList<AudioItemEntity>& tracks) const;
    void changed(int row, const QList<int>& roles);
    int rowOfUrl(const QString& url) const;

    QList<AudioItemEntity> tracks_;
    QVector<bool> downloaded_;
    qint64 bookId_ = -1;
    QString lang_;
    bool tasIx_ = false;
    Downloads downloads_;
    qint64 selectedTrackId_ = -1;
};
