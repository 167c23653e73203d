#pragma once

#include <QString>
#include <functional>

#include "core/bloc/Bloc.h"
#include "features/audio/presentation/PlayerEvent.h"
#include "features/audio/presentation/PlayingState.h"

class AudioPlaybackService;
class Clock;

// The single audio player of the program: plays the downloaded tracks of one audiobook, moves
// on at the end of a track as the repeat option says, runs the sleep timer, applies the saved
// speed and asks for the next track to be downloaded while the current one plays.
class PlayerBloc : public Bloc<PlayerEvent, PlayingState> {
    Q_OBJECT

public:
    // Asks the download queue for a track file unless it is present or already queued.
    using NextTrackDownload = std::function<void(qint64 bookId, QString url, qint64 fileSize)>;
    // Sends an error of the player to the error reporter (the track's address and a line with
    // the audiobook).
    using ErrorReporter = std::function<void(QString error, QString url, QString extra)>;

    PlayerBloc(AudioPlaybackService& playback, Clock& clock, NextTrackDownload downloadNext,
               ErrorReporter reportError, QObject* parent = nullptr);
    ~PlayerBloc() override;

    AudioPlaybackService& playback() { return playback_; }

protected:
    QCoro::Task<> onEvent(PlayerEvent event) override;

private:
    void listenToPlayback();
    void started(const AudioItemEntity& track);
    void initial(const AudioItemEntity& track);
    void playAndPause();
    void seekTo(qint64 seconds);
    void stop();
    void step(int offset);
    void setAudios(const player_event::SetAudios& event);
    void repeatOptionChanged(RepeatOptions option);
    QCoro::Task<> playbackRateChanged(double rate);
    void trackCompleted();
    void positionChanged(qint64 positionMs);
    void startSleepTimer(std::chrono::seconds duration);

    AudioPlaybackService& playback_;
    Clock& clock_;
    NextTrackDownload downloadNext_;
    ErrorReporter reportError_;
    // A new repeat option or a stop makes every earlier sleep timer stale.
    quint64 sleepTimerGeneration_ = 0;
};
