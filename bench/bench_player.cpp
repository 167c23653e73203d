// From "play" on a downloaded track to the first report of an advancing position, through the
// player state machine and the real media back end (on a machine without sound hardware the
// back end plays into a null sink). Target: 300 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "AsyncTest.h"
#include "SimulatorProcess.h"
#include "core/usecases/Clock.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "platform/qt/QtAudioPlaybackService.h"
#include "utils/FileService.h"

namespace {

constexpr qint64 kBookId = 7;

// The real service, noting when the position first moves after a play().
class TimedPlayback : public QtAudioPlaybackService {
public:
    void setListeners(Listeners listeners) override {
        auto position = listeners.positionChanged;
        listeners.positionChanged = [this, position](qint64 ms) {
            if (ms > 0)
                advanced = true;
            if (position)
                position(ms);
        };
        QtAudioPlaybackService::setListeners(std::move(listeners));
    }
    bool advanced = false;
};

// The first track of the simulated shop's first audiobook, downloaded into the audio folder.
AudioItemEntity downloadTrack() {
    SimulatorProcess& simulator = SimulatorProcess::shared();
    const QByteArray media =
        simulator.fetch("/api/v2/media?limit=1&fields=id&mtype=audiobook").body;
    const qint64 id = nlohmann::ordered_json::parse(media.toStdString())["items"][0]["id"];
    const auto details = nlohmann::ordered_json::parse(
        simulator.fetch(QStringLiteral("/api/v1/audio/%1?expand=items").arg(id))
            .body.toStdString());
    const auto& item = details["items"][0];
    AudioItemEntity track;
    track.id = item["id"];
    track.second = item["second"];
    track.awsUrl = QString::fromStdString(item["aws_url"].get<std::string>());
    track.bookId = kBookId;
    const QString path = FileService::instance().getAudioPath(kBookId, track.getAwsName());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(simulator.fetch(track.awsUrl).body);
    return track;
}

void BM_PlayToAdvancingPosition(benchmark::State& state) {
    QTemporaryDir local;
    qputenv("LOCALAPPDATA", local.path().toUtf8());
    await(FileService::instance().init());
    const AudioItemEntity track = downloadTrack();
    TimedPlayback playback;
    PlayerBloc player(playback, SystemClock::instance(), {}, {});

    for (auto _ : state) {
        playback.advanced = false;
        QElapsedTimer timer;
        timer.start();
        player.add(player_event::Started{track});
        if (!waitUntil([&] { return playback.advanced; }, 5000)) {
            state.SkipWithError("the position never advanced");
            break;
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        player.add(player_event::Stop{});
        waitUntil([&] { return player.state().status == PlayerStatus::initial; });
    }
}
BENCHMARK(BM_PlayToAdvancingPosition)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
