#pragma once

#include <QString>
#include <QStringList>

#include "platform/AudioPlaybackService.h"

// A playback service that plays nothing: it records the calls, keeps the state a real player
// would have and lets the test send the notifications (position, end of a track, errors).
class FakeAudioPlaybackService : public AudioPlaybackService {
public:
    void setListeners(Listeners listeners) override { listeners_ = std::move(listeners); }
    void play(const QString& filePath) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setRate(double rate) override;
    void setVolume(double volume) override;
    PlaybackState state() const override { return state_; }
    QString source() const override { return source_; }
    qint64 position() const override { return position_; }
    qint64 duration() const override { return 0; }

    // Notifications as the real service sends them.
    void reportPosition(qint64 positionMs);
    // The end of the track: the player stops, then reports completion.
    void finishTrack();
    void fail(const QString& error);

    QStringList calls;  // "play <path>", "pause", "resume", "stop", "seek <ms>", "rate <r>", ...
    double rate = 1.0;
    double volume = 1.0;

private:
    void setState(PlaybackState state);

    Listeners listeners_;
    PlaybackState state_ = PlaybackState::stopped;
    QString source_;
    qint64 position_ = 0;
};
