// The reader on the long book of the simulated shop (3,000 pages in 60 chapters):
// - opening the reader screen on it: from creating the screen to its first drawn frame with
//   the first page shown (target ≤ 200 ms);
// - turning a page: from the next-page step the PageDown key and the header's button take to
//   the drawn frame with the next page at the top, at reading pace and with a held key
//   (target ≤ 16 ms);
// - in-book search of a common word over all pages, from the typed query to the published
//   result, against `grep -c -i` counting the same word in the same pages exported to a file
//   (both in the same run; the ratio is printed as the counter grep_over_ours). Target:
//   ≤ 50 ms and at least as fast as grep.
// Times are wall-clock per iteration (manual time); a frame is forced with grabWindow(), which
// polishes, synchronises and renders at once instead of waiting for the next vsync tick.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "../tests/unit/books/CatalogueWorld.h"
#include "AsyncTest.h"
#include "SimulatorProcess.h"
#include "core/data/ServiceLocator.h"
#include "features/reading/presentation/ReadingBloc.h"
#include "main/AppRoot.h"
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

template <typename T>
std::shared_ptr<T> borrowed(T* instance) {
    return std::shared_ptr<T>(instance, [](T*) {});
}

QQuickItem* findItem(QQuickItem* from, const QString& name) {
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The reader screen in a 1280 x 720 window, with the application root's objects given to its
// engine as the program does.
class ReaderWorld {
public:
    ReaderWorld() {
        Localization::instance().init(nullptr);
        registry.registerInstance<ApiService>(borrowed(world.api.get()));
        registry.registerInstance<BookLocalDataSource>(borrowed(world.books.get()));
        registry.registerInstance<AudioLocalDataSource>(borrowed(world.audio.get()));
        registry.registerInstance<BookRepository>(borrowed(world.repository.get()));
        root = std::make_unique<AppRoot>(registry);
        root->install(engine);
        window.resize(1280, 720);
        window.show();
        // As in the program, whose window is made by the engine: delegates created ahead of
        // the view are made in the window's idle time.
        engine.setIncubationController(window.incubationController());
    }

    // Creates the screen on the book and waits for its first page drawn; gives the
    // milliseconds, or -1.
    double open(const QString& path) {
        close();
        QElapsedTimer timer;
        timer.start();
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick\nimport Varaqon.Reading\n"
                                            "ReadingPageVertical {}"),
                          QUrl());
        screen.reset(component.createWithInitialProperties({{"bookPath", path}}));
        auto* item = qobject_cast<QQuickItem*>(screen.get());
        if (!item)
            return -1;
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        QQuickItem* pages = nullptr;
        const bool shown = waitUntil(
            [&] {
                if (!item->property("ready").toBool())
                    return false;
                if (!pages)
                    pages = findItem(item, QStringLiteral("readerPages"));
                return pages && pages->property("count").toInt() > 0;
            },
            20000);
        window.grabWindow();
        return shown ? static_cast<double>(timer.nsecsElapsed()) / 1e6 : -1;
    }

    int topIndex() const { return screen ? screen->property("topIndex").toInt() : -1; }

    // The next-page step to the drawn frame with the next page at the top; gives the
    // milliseconds.
    double turnPage() {
        const int before = topIndex();
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(screen.get(), "jumpTo", Q_ARG(int, before + 1));
        window.grabWindow();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        return topIndex() == before + 1 ? ms : -1;
    }

    void close() {
        screen.reset();
        drainEvents();
    }

    catalogue_test::CatalogueWorld world;
    ServiceLocator registry;
    std::unique_ptr<AppRoot> root;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> screen;
};

void BM_OpenLongBookToTheFirstPage(benchmark::State& state) {
    ReaderWorld reader;
    const QString path = longBookPath();
    for (auto _ : state) {
        // The book's saved position stays at the first page: nothing here turns a page.
        const double ms = reader.open(path);
        if (ms < 0) {
            state.SkipWithError("the reader did not show the book");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        reader.close();
    }
}
BENCHMARK(BM_OpenLongBookToTheFirstPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The argument is the pause before each turn in milliseconds: 0 for a held key (turns back to
// back), 150 for turns at reading pace, which leave the view the idle time to lay out the page
// below it before it is wanted.
void BM_TurnPage(benchmark::State& state) {
    ReaderWorld reader;
    if (reader.open(longBookPath()) < 0) {
        state.SkipWithError("the reader did not show the book");
        return;
    }
    const qint64 pauseMs = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        QElapsedTimer pause;
        pause.start();
        waitUntil([&] { return pause.elapsed() >= pauseMs; });
        state.ResumeTiming();
        const double ms = reader.turnPage();
        if (ms < 0) {
            state.SkipWithError("the next page did not come to the top");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_TurnPage)
    ->ArgName("pause_ms")
    ->Arg(0)
    ->Arg(150)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
