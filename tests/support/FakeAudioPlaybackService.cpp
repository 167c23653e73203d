/*
 * Plays no sound: control calls append a text entry to calls and update the stored values, while
 * the test triggers position, completion and failure notifications itself. Playback state changes
 * go through setState, which reports only real transitions. Unset callbacks are skipped, and the
 * others run synchronously after the fields are updated.
 */
#include "FakeAudioPlaybackService.h"

void FakeAudioPlaybackService::play(const QString& filePath) {
    calls.append(QStringLiteral("play ") + filePath);
    source_ = filePath;
    position_ = 0;
    setState(PlaybackState::playing);
}

void FakeAudioPlaybackService::pause() {
    calls.append(QStringLiteral("pause"));
    setState(PlaybackState::paused);
}

void FakeAudioPlaybackService::resume() {
    calls.append(QStringLiteral("resume"));
    setState(PlaybackState::playing);
}

void FakeAudioPlaybackService::stop() {
    calls.append(QStringLiteral("stop"));
    position_ = 0;
    setState(PlaybackState::stopped);
}

void FakeAudioPlaybackService::seek(qint64 positionMs) {
    calls.append(QStringLiteral("seek %1").arg(positionMs));
    // Sends no positionChanged; only reportPosition does.
    position_ = positionMs;
}

void FakeAudioPlaybackService::setRate(double value) {
    calls.append(QStringLiteral("rate %1").arg(value));
    rate = value;
}

void FakeAudioPlaybackService::setVolume(double value) {
    calls.append(QStringLiteral("volume %1").arg(value));
    volume = value;
}

void FakeAudioPlaybackService::reportPosition(qint64 positionMs) {
    position_ = positionMs;
    if (listeners_.positionChanged)
        listeners_.positionChanged(positionMs);
}

void FakeAudioPlaybackService::finishTrack() {
    // A playing track sends stateChanged before completed; position_ keeps its last value.
    setState(PlaybackState::stopped);
    if (listeners_.completed)
        listeners_.completed();
}

void FakeAudioPlaybackService::fail(const QString& error) {
    if (listeners_.failed)
        listeners_.failed(error);
}

void FakeAudioPlaybackService::setState(PlaybackState state) {
    // A second play() while playing replaces source_ and resets position_, yet sends no
    // stateChanged.
    if (state == state_)
        return;
    state_ = state;
    if (listeners_.stateChanged)
        listeners_.stateChanged(state);
}
