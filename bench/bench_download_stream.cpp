// A streamed 100 MB download from the local shop simulator into a file, against curl fetching
// the same address. Reports throughput and how much the process's peak memory grew.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "SimulatorProcess.h"
#include "core/data/ApiService.h"

namespace {

constexpr qint64 kFileBytes = 100LL * 1024 * 1024;

SimulatorProcess& simulator() {
    static SimulatorProcess* process = new SimulatorProcess();
    return *process;
}

QString fileUrl() {
    return simulator().baseUrl() + QStringLiteral("/files/aws/test/bytes?size=%1").arg(kFileBytes);
}

// A "VmHWM:" or "VmRSS:" line of /proc/self/status, in kB.
qint64 statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLongLong();
    }
    return 0;
}

// Resets the peak to the current resident size (Linux: "5" to clear_refs); false when the
// kernel refuses, the peak then counts from the start of the process.
bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

template <typename T>
T awaitTask(QCoro::Task<T> task) {
    std::optional<T> result;
    auto keep = [](QCoro::Task<T> running, std::optional<T>& out) -> QCoro::Task<> {
        out.emplace(co_await std::move(running));
    };
    QCoro::waitFor(keep(std::move(task), result));
    return std::move(*result);
}

void BM_DownloadStream(benchmark::State& state) {
    AppConfig config = AppConfig::defaults();
    ApiService api(config, [] { return QString(); });
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("book.db"));
    qint64 maxGrowthKb = 0;
    for (auto _ : state) {
        resetPeak();
        const qint64 before = statusKb("VmRSS:");
        qint64 chunks = 0;
        const auto result = awaitTask(api.downloadStream(
            fileUrl(), [&](qint64, qint64, qint64) { ++chunks; }, target));
        maxGrowthKb = std::max(maxGrowthKb, statusKb("VmHWM:") - before);
        if (!result.isRight() || result.right() != kFileBytes) {
            state.SkipWithError("download failed");
            break;
        }
        state.counters["chunks"] = static_cast<double>(chunks);
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
    state.counters["peak_growth_MB"] = static_cast<double>(maxGrowthKb) / 1024.0;
}

void BM_Curl(benchmark::State& state) {
    for (auto _ : state) {
        QProcess curl;
        curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"),
                                            QStringLiteral("/dev/null"), fileUrl()});
        if (!curl.waitForFinished(120000) || curl.exitCode() != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

}  // namespace

BENCHMARK(BM_DownloadStream)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Curl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    simulator();  // started before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
