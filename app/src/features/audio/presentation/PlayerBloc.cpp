/*
 * Turns player events and playback reports into new PlayingState values and commands to the
 * playback service. onEvent sends an event to its handler, which typically copies the current
 * state, changes the copy and emits it. Reports of the service take the same road: the listeners
 * set in the constructor add events instead of writing the state. A track change by next, previous
 * or the end of a track comes back as a Started event, so the file check and the request for the
 * following track sit in one place. The sleep timer is tied to the rest only by a generation
 * number.
 */
#include "features/audio/presentation/PlayerBloc.h"

#include <QFileInfo>
#include <QPointer>
#include <exception>

#include "core/extensions/StringExtension.h"
#include "core/storage/AppPref.h"
#include "core/usecases/Clock.h"
#include "platform/AudioPlaybackService.h"
#include "utils/AppFormatter.h"
#include "utils/FileService.h"

using namespace player_event;
using PlaybackState = AudioPlaybackService::PlaybackState;

namespace {

double savedSpeed() {
    return AppPref::getNumber(AppPref::kAudioSpeed, 1.0);
}

}  // namespace

PlayerBloc::PlayerBloc(AudioPlaybackService& playback, Clock& clock, NextTrackDownload downloadNext,
                       ErrorReporter reportError, QObject* parent)
    : Bloc(PlayingState{}, parent),
      playback_(playback),
      clock_(clock),
      downloadNext_(std::move(downloadNext)),
      reportError_(std::move(reportError)) {
    // Comes last because the listeners reach into this object, whose members must be set before a
    // report can arrive.
    listenToPlayback();
}

PlayerBloc::~PlayerBloc() {
    // The listeners capture `this`, and the service is only referenced here and may live on, so
    // they are replaced by empty ones before the object goes.
    playback_.setListeners({});
}

void PlayerBloc::listenToPlayback() {
    AudioPlaybackService::Listeners listeners;
    // Only paused and playing become events. A stop is not forwarded; stopPlayback emits the
    // emptied state itself.
    listeners.stateChanged = [this](PlaybackState playbackState) {
        if (playbackState == PlaybackState::paused)
            add(StatusChanged{PlayerStatus::paused});
        else if (playbackState == PlaybackState::playing)
            add(StatusChanged{PlayerStatus::playing});
    };
    listeners.positionChanged = [this](qint64 positionMs) { positionChanged(positionMs); };
    listeners.completed = [this] { trackCompleted(); };
    listeners.failed = [this](const QString& error) {
        if (reportError_) {
            reportError_(error, state().audioItem.preferredUrl(),
                         QStringLiteral("audiobook %1").arg(state().book.id));
        }
    };
    playback_.setListeners(std::move(listeners));
}

QCoro::Task<> PlayerBloc::onEvent(PlayerEvent event) {
    if (auto* start = std::get_if<Started>(&event)) {
        started(start->track);
    } else if (auto* prepare = std::get_if<Initial>(&event)) {
        initial(prepare->track);
    } else if (std::holds_alternative<PlayAndPause>(event)) {
        playAndPause();
    } else if (auto* position = std::get_if<ChangeDuration>(&event)) {
        PlayingState next = state();
        next.currentDuration = position->seconds;
        emitState(next);
    } else if (auto* seek = std::get_if<SeekTo>(&event)) {
        seekPlayback(seek->seconds);
    } else if (std::holds_alternative<Stop>(event)) {
        stopPlayback();
    } else if (auto* status = std::get_if<StatusChanged>(&event)) {
        PlayingState next = state();
        next.status = status->status;
        emitState(next);
    } else if (std::holds_alternative<Next>(event)) {
        step(1);
    } else if (std::holds_alternative<Prev>(event)) {
        step(-1);
    } else if (auto* playlist = std::get_if<SetAudios>(&event)) {
        setAudios(*playlist);
    } else if (auto* repeat = std::get_if<RepeatOptionChanged>(&event)) {
        repeatOptionChanged(repeat->option);
    } else if (auto* rate = std::get_if<PlaybackRateChanged>(&event)) {
        // The only handler that waits, because it stores the speed; the others finish before
        // onEvent first suspends.
        co_await playbackRateChanged(rate->rate);
    }
}

void PlayerBloc::started(const AudioItemEntity& track) {
    const QString url = track.preferredUrl();
    // A track without its own book id (-1) takes the id of the playlist's audiobook.
    const qint64 bookId = track.bookId != -1 ? track.bookId : state().book.id;
    QString path;
    try {
        // The file name is the last part of the address: "media/12/t3.mp3" gives "t3.mp3".
        path = FileService::instance().getAudioPath(bookId, url.section(QLatin1Char('/'), -1));
        if (!QFileInfo(path).isFile())
            return;  // not downloaded: the track rows offer the download instead
        playback_.play(path);
        playback_.setRate(savedSpeed());
    } catch (const std::exception& error) {
        if (reportError_)
            reportError_(QString::fromUtf8(error.what()), url,
                         QStringLiteral("audiobook %1").arg(bookId));
        // The state is emitted only after play and setRate went through, so a failed start leaves
        // the previous track and status in place.
        return;
    }

    PlayingState next = state();
    const int index = static_cast<int>(next.audioItems.indexOf(track));
    // Needs a known position with a track behind it: in a list of four, index 2 asks for track 3,
    // while index 3 (4 < 4 fails) and an unlisted track (-1) ask for nothing.
    if (index >= 0 && index + 1 < next.audioItems.size() && downloadNext_) {
        const AudioItemEntity& following = next.audioItems[index + 1];
        downloadNext_(next.book.id, following.preferredUrl(), following.fileSize);
    }
    next.audioItem = track;
    next.audioPath = path;
    next.status = PlayerStatus::playing;
    next.currentDuration = 0;
    next.totalDuration = track.second;
    // May be -1 when the playlist has not arrived yet; setAudios then sets the index.
    next.currentIndex = index;
    emitState(next);
}

void PlayerBloc::initial(const AudioItemEntity& track) {
    PlayingState next = state();
    next.initialItem = track;
    next.audioPath.clear();
    next.totalDuration = track.second;
    next.playbackRate = savedSpeed();
    emitState(next);
}

void PlayerBloc::playAndPause() {
    PlayingState next = state();
    switch (playback_.state()) {
        case PlaybackState::playing:
            playback_.pause();
            next.status = PlayerStatus::paused;
            break;
        case PlaybackState::paused:
            playback_.resume();
            next.status = PlayerStatus::playing;
            break;
        case PlaybackState::stopped:
            // Nothing has been loaded, so there is nothing to start and no state is emitted.
            if (playback_.source().isEmpty())
                return;
            playback_.play(playback_.source());
            // play starts the source anew, so the saved speed is applied again, as in started.
            playback_.setRate(savedSpeed());
            next.status = PlayerStatus::playing;
            break;
    }
    emitState(next);
}

void PlayerBloc::seekPlayback(qint64 seconds) {
    playback_.seek(seconds * 1000);
    PlayingState next = state();
    // Shows the new position at once instead of waiting for the next position report.
    next.currentDuration = seconds;
    emitState(next);
}

void PlayerBloc::stopPlayback() {
    playback_.stop();
    ++sleepTimerGeneration_;  // a pending sleep timer must not stop a later playback
    // The default state also drops the playlist, the audiobook and the repeat option, so next and
    // previous find no track until a new playlist is set.
    emitState(PlayingState{});
}

void PlayerBloc::step(int offset) {
    const PlayingState& current = state();
    const int index = current.currentIndex + offset;
    // Steps beyond either end are ignored: with five tracks, index 4 + 1 = 5 is refused, and so is
    // 0 - 1.
    if (index < 0 || index >= current.audioItems.size())
        return;
    add(Started{current.audioItems[index].copyWith(std::nullopt, current.book.id)});
}

void PlayerBloc::setAudios(const SetAudios& event) {
    PlayingState next = state();
    next.audioItems = event.audios;
    next.book = event.book;
    // The rows send the playlist just after the track to play; keep the index on that track.
    if (next.audioItem.id != -1) {
        if (const qsizetype index = next.audioItems.indexOf(next.audioItem); index >= 0)
            next.currentIndex = static_cast<int>(index);
    }
    emitState(next);
}

void PlayerBloc::repeatOptionChanged(RepeatOptions option) {
    // Raised before the new timer starts, so that timer carries the new number and older ones no
    // longer match. Choosing an option without a duration thus simply cancels the timer.
    ++sleepTimerGeneration_;
    if (const auto duration = sleepTimerOf(option))
        startSleepTimer(*duration);
    PlayingState next = state();
    next.repeatOptions = option;
    emitState(next);
}

void PlayerBloc::startSleepTimer(std::chrono::seconds duration) {
    // The lambda captures nothing on purpose: its closure is gone after this statement, while
    // parameters are kept in the coroutine for the whole sleep. The clock stays a reference and
    // must outlive the wait.
    [](PlayerBloc* bloc, Clock& clock, std::chrono::seconds duration,
       quint64 generation) -> QCoro::Task<> {
        QPointer<PlayerBloc> self(bloc);
        const bool elapsed = co_await clock.sleep(duration);
        if (!elapsed)
            co_return;
        // The player may have been destroyed during the sleep, which QPointer shows as null. A
        // timer started with generation 3 does nothing once the counter is at 4.
        if (self && self->sleepTimerGeneration_ == generation)
            self->add(Stop{});
    }(this, clock_, duration, sleepTimerGeneration_);
}

QCoro::Task<> PlayerBloc::playbackRateChanged(double rate) {
    playback_.setRate(rate);
    PlayingState next = state();
    next.playbackRate = rate;
    emitState(next);
    // Saved last, so the sound and the screens change without waiting for the storage.
    co_await AppPref::putNumber(AppPref::kAudioSpeed, rate);
}

void PlayerBloc::trackCompleted() {
    const PlayingState& current = state();
    // This option ends playback with the current track, even when others follow.
    if (current.repeatOptions == RepeatOptions::untilFinished) {
        add(Stop{});
    } else if (current.currentIndex + 1 < current.audioItems.size()) {
        add(Next{});
    } else {
        // The last track has ended: the player stays on it, and play starts it again.
        add(StatusChanged{PlayerStatus::paused});
    }
}

void PlayerBloc::positionChanged(qint64 positionMs) {
    const qint64 seconds = positionMs / 1000;
    add(ChangeDuration{seconds});
    const PlayingState& current = state();
    // Repeats one track by jumping back just before its end, so that completion does not move on
    // to the next. For a track of 100 seconds, 98 leaves 2 and plays on; 99 leaves 1 and seeks to
    // 0.
    if (current.repeatOptions == RepeatOptions::onlyOne && current.totalDuration - seconds < 2)
        add(SeekTo{0});
}

QString PlayerBloc::trackTitle() const {
    return translate(state().audioItem.title, state().book.lang);
}

QString PlayerBloc::bookTitle() const {
    return translate(state().book.title, state().book.lang);
}

QString PlayerBloc::initialTitle() const {
    return translate(state().initialItem.title, state().book.lang);
}

void PlayerBloc::setRepeatOption(int option) {
    // A number that maps to no repeat option is ignored, and a running sleep timer is left alone.
    if (const auto repeat = repeatOptionFromInt(option))
        add(RepeatOptionChanged{*repeat});
}

QString PlayerBloc::countDuration(int seconds) const {
    return AppFormatter::countDuration(seconds);
}

void PlayerBloc::setVolume(double volume) {
    playback_.setVolume(std::clamp(volume, 0.0, 1.0));
}
