#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <memory>

#include "platform/AudioPlaybackService.h"

// Playback of local files through Qt Multimedia. The media player is created on first use,
// so a start of the program without any listening does not load the media back end.
class QtAudioPlaybackService : public AudioPlaybackService {
public:
    QtAudioPlaybackService() = default;

    void setListeners(Listeners listeners) override { listeners_ = std::move(listeners); }
    void play(const QString& filePath) override;
    void pause() override { player().pause(); }
    void resume() override { player().play(); }
    void stop() override { player().stop(); }
    void seek(qint64 positionMs) override { player().setPosition(positionMs); }
    void setRate(double rate) override { player().setPlaybackRate(rate); }
    void setVolume(double volume) override;
    PlaybackState state() const override;
    QString source() const override {
        return player_ ? player_->source().toLocalFile() : QString();
    }
    qint64 position() const override { return player_ ? player_->position() : 0; }
    qint64 duration() const override { return player_ ? player_->duration() : 0; }

private:
    QMediaPlayer& player();

    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    Listeners listeners_;
};
