/*
 * Defines the commands and queries of an audio player and the callbacks through which it reports
 * back. The commands return nothing, so the end of a file and errors reach the caller through the
 * listeners alone.
 */
#pragma once

#include <QString>
#include <functional>

// Plays one local audio file at a time.
class AudioPlaybackService {
public:
    enum class PlaybackState { stopped, playing, paused };

    // The Qt implementation skips a callback that is left empty, so a caller may fill in just
    // those it needs.
    struct Listeners {
        std::function<void(PlaybackState)> stateChanged;
        std::function<void(qint64 positionMs)> positionChanged;
        std::function<void(qint64 durationMs)> durationChanged;
        std::function<void()> completed;
        std::function<void(const QString& error)> failed;
    };

    virtual ~AudioPlaybackService() = default;
    virtual void setListeners(Listeners listeners) = 0;
    virtual void play(const QString& filePath) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 positionMs) = 0;
    virtual void setRate(double rate) = 0;
    virtual void setVolume(double volume) = 0;  // 0.0 … 1.0
    virtual PlaybackState state() const = 0;
    // The file last given to play(); empty before the first.
    virtual QString source() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
};
