/*
 * Drives a QMediaPlayer that player() builds on the first command and connects to the listeners.
 * Commands go through player(), while the queries look at player_ directly and answer with
 * stopped, empty or 0 as long as it is null, so a query does not load the media back end. The
 * signal handlers look up listeners_ when they run, so listeners may be set before or after the
 * player exists.
 */
#include "platform/qt/QtAudioPlaybackService.h"

#include <QUrl>

namespace {

AudioPlaybackService::PlaybackState toState(QMediaPlayer::PlaybackState state) {
    switch (state) {
        case QMediaPlayer::PlayingState:
            return AudioPlaybackService::PlaybackState::playing;
        case QMediaPlayer::PausedState:
            return AudioPlaybackService::PlaybackState::paused;
        case QMediaPlayer::StoppedState:
            break;
    }
    return AudioPlaybackService::PlaybackState::stopped;
}

}  // namespace

QMediaPlayer& QtAudioPlaybackService::player() {
    if (player_)
        return *player_;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    // output_ owns the audio output and is declared before player_, so the player is destroyed
    // first.
    player_->setAudioOutput(output_.get());
    QMediaPlayer* player = player_.get();
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, [this](auto state) {
        if (listeners_.stateChanged)
            listeners_.stateChanged(toState(state));
    });
    QObject::connect(player, &QMediaPlayer::positionChanged, [this](qint64 position) {
        if (listeners_.positionChanged)
            listeners_.positionChanged(position);
    });
    QObject::connect(player, &QMediaPlayer::durationChanged, [this](qint64 duration) {
        if (listeners_.durationChanged)
            listeners_.durationChanged(duration);
    });
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, [this](auto status) {
        // EndOfMedia means the file was played to its end; a call of stop() changes the state but
        // does not report completion.
        if (status == QMediaPlayer::EndOfMedia && listeners_.completed)
            listeners_.completed();
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, [this](auto, const QString& text) {
        if (listeners_.failed)
            listeners_.failed(text);
    });
    return *player_;
}

void QtAudioPlaybackService::play(const QString& filePath) {
    player().setSource(QUrl::fromLocalFile(filePath));
    player().play();
}

void QtAudioPlaybackService::setVolume(double volume) {
    // Creates output_, which is null until the first command, so the volume can be set before
    // anything is played.
    player();
    output_->setVolume(static_cast<float>(volume));
}

AudioPlaybackService::PlaybackState QtAudioPlaybackService::state() const {
    return player_ ? toState(player_->playbackState()) : PlaybackState::stopped;
}
