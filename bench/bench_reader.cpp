// The reader on the long book of the simulated shop (3,000 pages in 60 chapters):
// - in-book search of a common word over all pages, from the typed query to the published
//   result, against `grep -c -i` counting the same word in the same pages exported to a file
//   (both in the same run; the ratio is printed as the counter grep_over_ours). Target:
//   ≤ 50 ms and at least as fast as grep.
// Times are wall-clock per iteration (manual time).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "AsyncTest.h"
#include "SimulatorProcess.h"
#include "features/reading/presentation/ReadingBloc.h"
#include "utils/Localization.h"

namespace {

constexpr qint64 kLongBookId = 185;
// A word of nearly every page of the simulated books, in the letters the book is written in.
const QString kCommonWord = QStringLiteral("ва");

// The long book's file, fetched once from the simulator's file server.
QString longBookPath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString target = folder.filePath(QStringLiteral("%1.db").arg(kLongBookId));
        const QByteArray body =
            SimulatorProcess::shared()
                .fetch(QStringLiteral("/files/aws/books/%1.db").arg(kLongBookId))
                .body;
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
            return QString();
        return target;
    }();
    return path;
}

void idleFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// An open reader of the long book, its search texts prepared as they are once the reader
// has been idle for a moment.
class OpenBook {
public:
    OpenBook() {
        Localization::instance().init(nullptr);
        bloc.add(reading_event::Started{longBookPath()});
        ok = waitUntil([&] { return bloc.state().status == SubmissionStatus::success; }, 20000);
        idleFor(3000);
    }

    double searchMs(const QString& query) {
        bloc.add(reading_event::Searched{QString()});
        waitUntil([&] { return bloc.state().query.isEmpty(); });
        QElapsedTimer timer;
        timer.start();
        bloc.add(reading_event::Searched{query});
        if (!waitUntil([&] { return bloc.state().query == query; }, 10000))
            return -1;
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }

    // Every page's text, one line per page, as grep sees a file.
    QString export_(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        for (const BookContentEntity& page : bloc.state().contents) {
            QString line = page.text;
            line.replace(QLatin1Char('\n'), QLatin1Char(' '));
            file.write(line.toUtf8());
            file.write("\n");
        }
        return path;
    }

    ReadingBloc bloc;
    bool ok = false;
};

double grepMs(const QString& word, const QString& file, qint64* count) {
    QElapsedTimer timer;
    timer.start();
    QProcess grep;
    grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-i"), word, file});
    if (!grep.waitForFinished(10000))
        return -1;
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    *count = grep.readAllStandardOutput().trimmed().toLongLong();
    return ms;
}

void BM_SearchCommonWordAgainstGrep(benchmark::State& state) {
    OpenBook book;
    if (!book.ok) {
        state.SkipWithError("the long book did not open");
        return;
    }
    QTemporaryDir folder;
    const QString exported = book.export_(folder.filePath(QStringLiteral("pages.txt")));
    double oursTotal = 0;
    double grepTotal = 0;
    qint64 grepCount = 0;
    for (auto _ : state) {
        const double ours = book.searchMs(kCommonWord);
        const double theirs = grepMs(kCommonWord, exported, &grepCount);
        if (ours < 0 || theirs < 0) {
            state.SkipWithError("the search or grep did not finish");
            break;
        }
        oursTotal += ours;
        grepTotal += theirs;
        state.SetIterationTime(ours / 1000.0);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["pages_found"] = static_cast<double>(book.bloc.state().searchResult.size());
    state.counters["grep_lines"] = static_cast<double>(grepCount);
    state.counters["ours_ms"] = oursTotal / iterations;
    state.counters["grep_ms"] = grepTotal / iterations;
    state.counters["grep_over_ours"] = grepTotal / oursTotal;
}
BENCHMARK(BM_SearchCommonWordAgainstGrep)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
