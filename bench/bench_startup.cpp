// Start of the program to the first drawn frame of the home screen, with 1,000 titles in the
// local catalogue, against two floors: a minimal Qt Quick program that shows one empty window
// (this binary started with --floor), and one small QML ApplicationWindow of Basic-style controls
// loaded through QQmlApplicationEngine (started with --controls-floor). All are started as
// processes on the offscreen platform and timed from the start of the process to the
// "first-frame" line they print; the runs are interleaved and the medians compared. A second
// benchmark reads the resident memory of the program idling on its home screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "AsyncTest.h"
#include "core/storage/BoxStore.h"
#include "features/books/data/BookModel.h"
#include "features/books/data/BookModelAdapter.h"

namespace {

constexpr int kTitles = 1000;
constexpr int kRuns = 7;
const QString kEbook = QStringLiteral(EBOOK_BUILD_DIR "/ebook");

void reportFirstFrameAndQuit(QQuickWindow* window);

// The floor: one empty Qt Quick window, reporting its first frame like the program does.
int runFloor(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(1280, 720);
    window.setColor(QColor(0xF4, 0xF4, 0xF4));
    reportFirstFrameAndQuit(&window);
    window.show();
    return app.exec();
}

// Printed in the signal itself, as the program does.
void reportFirstFrameAndQuit(QQuickWindow* window) {
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [] {
            static std::atomic_bool reported = false;
            if (reported.exchange(true))
                return;
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

// The second floor: what any Qt Quick Controls program pays before its first frame, the QML
// engine, one compiled-at-run-time file and a few Basic-style controls.
int runControlsFloor(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls.Basic
ApplicationWindow {
    width: 1280; height: 720; visible: true
    header: ToolBar { Label { text: "Varaqon"; anchors.centerIn: parent } }
    Column {
        anchors.centerIn: parent; spacing: 8
        TextField { placeholderText: "Qidirish" }
        Button { text: "Kirish" }
        CheckBox { text: "Eslab qolish" }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window == nullptr)
        return 1;
    reportFirstFrameAndQuit(window);
    return app.exec();
}

// A throw-away profile whose catalogue store holds kTitles titles.
class Profile {
public:
    Profile() {
        const QString hive = dir_.filePath(QStringLiteral("local/Varaqon_eBook/data/hive"));
        QDir().mkpath(hive);
        QDir().mkpath(dir_.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(dir_.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        BoxStore store(hive);
        store.registerAdapter(BookModelAdapter());
        Box<BookModel>& books = store.openBox<BookModel>(QStringLiteral("books"));
        std::vector<std::pair<BoxKey, BookModel>> entries;
        for (int i = 1; i <= kTitles; ++i)
            entries.emplace_back(BoxKey(i), title(i));
        await(books.putAll(std::move(entries)));
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LOCALAPPDATA"), dir_.filePath(QStringLiteral("local")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        env.insert(QStringLiteral("EBOOK_INSTANCE_KEY_SUFFIX"),
                   QUuid::createUuid().toString(QUuid::Id128));
        // No server: the catalogue request fails at once and the stored titles stay.
        env.insert(QStringLiteral("EBOOK_SIMULATOR"), QStringLiteral("http://127.0.0.1:9"));
        return env;
    }

private:
    static BookModel title(int i) {
        BookModel book;
        book.id = i;
        book.authorId = 1 + i % 40;
        book.categoryId = 1 + i % 12;
        book.author = QStringLiteral("Muallif %1").arg(i % 40);
        book.lang = i % 3 == 0 ? QStringLiteral("ru") : QStringLiteral("uz");
        book.mtype = i % 4 == 0 ? QStringLiteral("audio") : QStringLiteral("book");
        book.image = QStringLiteral("http://127.0.0.1:9/files/aws/images/cover-%1.png").arg(i);
        book.thumb = book.image;
        book.updated = book.entered = QStringLiteral("2024-01-05 13:45:12");
        book.title = QStringLiteral("Kitob nomi %1").arg(i);
        book.friendlyUrl = QStringLiteral("kitob-%1").arg(i);
        book.description = QStringLiteral("<p>Kitob haqida qisqacha maʼlumot %1.</p>").arg(i);
        book.releaseDate = QStringLiteral("2023");
        book.pricesum = QString::number(10000 + i * 10);
        book.purchased = i % 5 == 0 ? 1 : 0;
        return book;
    }

    QTemporaryDir dir_;
};

// Starts a program and gives the milliseconds until it printed "first-frame" (-1 on failure).
// With `keep` the process is left running and handed back.
double timeToFirstFrame(const QString& program, const QStringList& args,
                        const QProcessEnvironment& env, std::unique_ptr<QProcess>* keep = nullptr) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process->start(program, args);
    // Blocking reads: a polling loop here would take one of the machine's cores from the
    // program being timed.
    QByteArray output;
    QDeadlineTimer deadline(60000);
    while (!output.contains("first-frame") && process->state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
        process->waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        output += process->readAllStandardOutput();
    }
    const bool seen = output.contains("first-frame");
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!seen) {
        process->kill();
        process->waitForFinished();
        return -1;
    }
    if (keep) {
        *keep = std::move(process);
    } else if (!process->waitForFinished(30000)) {
        process->kill();
        process->waitForFinished();
    }
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

long residentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

QString self() {
    return QCoreApplication::applicationFilePath();
}

void BM_StartToFirstFrame(benchmark::State& state) {
    Profile profile;
    QProcessEnvironment home = profile.environment();
    home.insert(QStringLiteral("EBOOK_REPORT_FIRST_FRAME"), QStringLiteral("exit"));
    QProcessEnvironment floor = profile.environment();
    const QStringList emptyFloor{QStringLiteral("--floor")};
    const QStringList controlsFloor{QStringLiteral("--controls-floor")};
    // Warm the file cache once for each.
    timeToFirstFrame(self(), emptyFloor, floor);
    timeToFirstFrame(self(), controlsFloor, floor);
    timeToFirstFrame(kEbook, {}, home);

    std::vector<double> homeRuns, floorRuns, controlsRuns;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            const double f = timeToFirstFrame(self(), emptyFloor, floor);
            const double c = timeToFirstFrame(self(), controlsFloor, floor);
            home.insert(QStringLiteral("EBOOK_INSTANCE_KEY_SUFFIX"),
                        QUuid::createUuid().toString(QUuid::Id128));
            const double h = timeToFirstFrame(kEbook, {}, home);
            if (f < 0 || c < 0 || h < 0) {
                state.SkipWithError("a program did not report its first frame");
                return;
            }
            floorRuns.push_back(f);
            controlsRuns.push_back(c);
            homeRuns.push_back(h);
        }
    }
    const double homeMs = median(homeRuns), floorMs = median(floorRuns),
                 controlsMs = median(controlsRuns);
    state.counters["home_median_ms"] = homeMs;
    state.counters["floor_median_ms"] = floorMs;
    state.counters["controls_floor_median_ms"] = controlsMs;
    state.counters["ratio"] = floorMs > 0 ? homeMs / floorMs : 0;
    state.counters["controls_ratio"] = controlsMs > 0 ? homeMs / controlsMs : 0;
    state.counters["titles"] = kTitles;
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleHomeResidentMemory(benchmark::State& state) {
    Profile profile;
    QProcessEnvironment env = profile.environment();
    env.insert(QStringLiteral("EBOOK_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    for (auto _ : state) {
        std::unique_ptr<QProcess> program;
        if (timeToFirstFrame(kEbook, {}, env, &program) < 0) {
            state.SkipWithError("the program did not report its first frame");
            return;
        }
        // Idle on the home screen for a while.
        waitUntil([] { return false; }, 3000);
        state.counters["rss_mb"] = residentKilobytes(program->processId()) / 1024.0;
        program->terminate();
        if (!program->waitForFinished(10000))
            program->kill();
    }
}
BENCHMARK(BM_IdleHomeResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0)
        return runFloor(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--controls-floor") == 0)
        return runControlsFloor(argc, argv);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
