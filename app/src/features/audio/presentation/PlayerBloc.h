#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <functional>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "features/audio/presentation/PlayerEvent.h"
#include "features/audio/presentation/PlayingState.h"

class AudioPlaybackService;
class Clock;

// The single audio player of the program: plays the downloaded tracks of one audiobook, moves
// on at the end of a track as the repeat option says, runs the sleep timer, applies the saved
// speed and asks for the next track to be downloaded while the current one plays.
class PlayerBloc : public BLOC_BASE(PlayerEvent, PlayingState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Screens see seconds as int and ids as double (exact for every id the shop uses).
    Q_PROPERTY(int status READ status NOTIFY stateChanged)  // PlayerStatus
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(int currentDuration READ currentDuration NOTIFY stateChanged)
    Q_PROPERTY(int totalDuration READ totalDuration NOTIFY stateChanged)
    Q_PROPERTY(double trackId READ trackId NOTIFY stateChanged)
    Q_PROPERTY(QString trackTitle READ trackTitle NOTIFY stateChanged)
    Q_PROPERTY(int trackSeconds READ trackSeconds NOTIFY stateChanged)
    Q_PROPERTY(double bookId READ bookId NOTIFY stateChanged)
    Q_PROPERTY(QString bookTitle READ bookTitle NOTIFY stateChanged)
    Q_PROPERTY(QString bookImage READ bookImage NOTIFY stateChanged)
    // The track the details page prepared before anything plays.
    Q_PROPERTY(QString initialTitle READ initialTitle NOTIFY stateChanged)
    Q_PROPERTY(int initialSeconds READ initialSeconds NOTIFY stateChanged)
    Q_PROPERTY(int repeatOption READ repeatOption NOTIFY stateChanged)  // RepeatOptions
    Q_PROPERTY(QString repeatLabelKey READ repeatLabelKey NOTIFY stateChanged)
    Q_PROPERTY(double playbackRate READ playbackRate NOTIFY stateChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static PlayerBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<PlayerBloc>(engine);
    }

    // Asks the download queue for a track file unless it is present or already queued.
    using NextTrackDownload = std::function<void(qint64 bookId, QString url, qint64 fileSize)>;
    // Sends an error of the player to the error reporter (the track's address and a line with
    // the audiobook).
    using ErrorReporter = std::function<void(QString error, QString url, QString extra)>;

    PlayerBloc(AudioPlaybackService& playback, Clock& clock, NextTrackDownload downloadNext,
               ErrorReporter reportError, QObject* parent = nullptr);
    ~PlayerBloc() override;

    AudioPlaybackService& playback() { return playback_; }

    int status() const { return static_cast<int>(state().status); }
    bool playing() const { return state().status == PlayerStatus::playing; }
    int currentDuration() const { return static_cast<int>(state().currentDuration); }
    int totalDuration() const { return static_cast<int>(state().totalDuration); }
    double trackId() const { return static_cast<double>(state().audioItem.id); }
    QString trackTitle() const;
    int trackSeconds() const { return static_cast<int>(state().audioItem.second); }
    double bookId() const { return static_cast<double>(state().book.id); }
    QString bookTitle() const;
    QString bookImage() const { return state().book.image; }
    QString initialTitle() const;
    int initialSeconds() const { return static_cast<int>(state().initialItem.second); }
    int repeatOption() const { return static_cast<int>(state().repeatOptions); }
    QString repeatLabelKey() const { return repeatOptionLabelKey(state().repeatOptions); }
    double playbackRate() const { return state().playbackRate; }

    // The controls of the player screens.
    Q_INVOKABLE void playPause() { add(player_event::PlayAndPause{}); }
    Q_INVOKABLE void seekTo(int seconds) { add(player_event::SeekTo{seconds}); }
    Q_INVOKABLE void next() { add(player_event::Next{}); }
    Q_INVOKABLE void previous() { add(player_event::Prev{}); }
    Q_INVOKABLE void stop() { add(player_event::Stop{}); }
    Q_INVOKABLE void setRepeatOption(int option);
    Q_INVOKABLE void setPlaybackRate(double rate) { add(player_event::PlaybackRateChanged{rate}); }
    // The volume is not kept: every volume slider starts at 1.0.
    Q_INVOKABLE void setVolume(double volume);
    // A position or length as the player views show it: "mm:ss", minutes within the hour.
    Q_INVOKABLE QString countDuration(int seconds) const;

protected:
    QCoro::Task<> onEvent(PlayerEvent event) override;

private:
    void listenToPlayback();
    void started(const AudioItemEntity& track);
    void initial(const AudioItemEntity& track);
    void playAndPause();
    void seekPlayback(qint64 seconds);
    void stopPlayback();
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
