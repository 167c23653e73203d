/*
 * Fetches one audiobook track from the simulator, writes it to a temporary folder and plays it
 * through the real service from start to natural end. The listeners copy what the service reports
 * into local variables, and waitUntil polls those or the service's own state between steps. The
 * steps depend on each other: progress is confirmed before the pause, and the pause before the
 * seek.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "AsyncTest.h"
#include "SimulatorProcess.h"
#include "TempFolder.h"
#include "platform/qt/QtAudioPlaybackService.h"

namespace qt_audio_playback_service_test {

namespace {

// A track file of the simulated shop: a few seconds of generated WAV.
QString downloadTrack(const TempFolder& folder) {
    SimulatorProcess& simulator = SimulatorProcess::shared();
    const QByteArray media =
        simulator.fetch("/api/v2/media?limit=1&fields=id&mtype=audiobook").body;
    // The list is asked for one audiobook and its id alone; the conversion throws if the answer
    // holds no item.
    const qint64 id = nlohmann::ordered_json::parse(media.toStdString())["items"][0]["id"];
    const auto details = nlohmann::ordered_json::parse(
        simulator.fetch(QStringLiteral("/api/v1/audio/%1?expand=items").arg(id))
            .body.toStdString());
    const QString url = QString::fromStdString(details["items"][0]["aws_url"].get<std::string>());
    const auto answer = simulator.fetch(url);
    EXPECT_EQ(answer.status, 200);
    return folder.write("track01.wav", answer.body);
}

}  // namespace

// The real media back end with whatever audio output the machine has (none on a build
// server: the back end then plays into a null sink, and the position still advances).
TEST(QtAudioPlaybackService, PlaysADownloadedTrackAndReportsItsProgress) {
    TempFolder folder;
    const QString path = downloadTrack(folder);
    QtAudioPlaybackService service;
    QList<AudioPlaybackService::PlaybackState> states;
    qint64 lastPosition = 0;
    QString error;
    bool completed = false;
    AudioPlaybackService::Listeners listeners;
    listeners.stateChanged = [&](auto state) { states.append(state); };
    listeners.positionChanged = [&](qint64 position) { lastPosition = position; };
    listeners.completed = [&] { completed = true; };
    listeners.failed = [&](const QString& text) { error = text; };
    service.setListeners(listeners);
    EXPECT_TRUE(service.source().isEmpty());

    service.play(path);
    service.setRate(2.0);
    // The wait also ends on a reported error, so a failing back end shows its own text in the next
    // assertion instead of a timeout.
    ASSERT_TRUE(waitUntil([&] { return lastPosition >= 500 || !error.isEmpty(); }))
        << "the position did not advance";
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(service.source(), path);
    EXPECT_EQ(service.state(), AudioPlaybackService::PlaybackState::playing);
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states.first(), AudioPlaybackService::PlaybackState::playing);

    service.pause();
    ASSERT_TRUE(
        waitUntil([&] { return service.state() == AudioPlaybackService::PlaybackState::paused; }));
    // Seeking while paused means playback resumes from the new position, and completion must still
    // be reported after that jump.
    service.seek(1000);
    service.resume();
    ASSERT_TRUE(waitUntil([&] { return completed; }, 20000)) << "the track never ended";
    EXPECT_EQ(service.state(), AudioPlaybackService::PlaybackState::stopped);
}

}  // namespace qt_audio_playback_service_test
