// Opening the details page of the long audiobook (200 tracks): from creating the page to its
// first frame with the track list drawn, the tracks taken from the local store (every opening
// after the first), and the first opening, which fetches them from the shop. Target: 100 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "../tests/unit/books/CatalogueWorld.h"
#include "AsyncTest.h"
#include "FakeAudioPlaybackService.h"
#include "SimulatorProcess.h"
#include "VirtualClock.h"
#include "core/data/ServiceLocator.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "features/audio/presentation/AudioDetailsController.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "features/common/presentation/DownloadBloc.h"
#include "main/AppRoot.h"
#include "utils/Localization.h"

namespace {

template <typename T>
std::shared_ptr<T> borrowed(T* instance) {
    return std::shared_ptr<T>(instance, [](T*) {});
}

// The long audiobook: the last audiobook of the simulated shop.
BookModel longAudiobook() {
    const QByteArray body =
        SimulatorProcess::shared()
            .fetch("/api/v2/media?limit=1000&fields=id,title,mtype,lang,image&mtype=audiobook")
            .body;
    const auto answer = nlohmann::ordered_json::parse(body.toStdString());
    return BookModel::fromMap(answer["items"].back());
}

// The screens' world: the stores, the shared audio machines and the application root's
// objects given to one engine, and a window to draw in.
class DetailsWorld {
public:
    DetailsWorld() {
        Localization::instance().init(nullptr);
        registry.registerInstance<ApiService>(borrowed(world.api.get()));
        registry.registerInstance<BookLocalDataSource>(borrowed(world.books.get()));
        registry.registerInstance<AudioLocalDataSource>(borrowed(world.audio.get()));
        registry.registerInstance<BookRepository>(borrowed(world.repository.get()));
        registry.registerInstance<AudioBloc>(borrowed(&audio));
        registry.registerInstance<DownloadBloc>(borrowed(&downloads));
        registry.registerInstance<PlayerBloc>(borrowed(&player));
        root = std::make_unique<AppRoot>(registry);
        root->install(engine);
        window.resize(1280, 720);
        window.show();
    }

    // Creates the page, waits for its list and its first frame; gives the milliseconds.
    double open(qint64 bookId) {
        QElapsedTimer timer;
        timer.start();
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick\nimport Varaqon.Catalogue\n"
                                            "AudioDetailsPage {}"),
                          QUrl());
        std::unique_ptr<QObject> created(
            component.createWithInitialProperties({{"bookId", bookId}}));
        auto* page = qobject_cast<QQuickItem*>(created.get());
        if (!page)
            return -1;
        page->setParentItem(window.contentItem());
        page->setSize(window.size());
        auto* details = page->findChild<AudioDetailsController*>();
        QQuickItem* list = nullptr;
        const bool shown = waitUntil(
            [&] {
                if (!list)
                    list = findList(page);
                return details->trackCount() == 200 && list &&
                       list->property("count").toInt() == 200;
            },
            10000);
        window.grabWindow();  // the first frame with the rows laid out and drawn
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        created.reset();
        waitUntil([&] { return downloads.state().queue.isEmpty() && audio.state().book.id == -1; });
        return shown ? ms : -1;
    }

    static QQuickItem* findList(QQuickItem* from) {
        if (from->objectName() == QLatin1String("audioItemsList") && from->isVisible())
            return from;
        for (QQuickItem* child : from->childItems()) {
            if (QQuickItem* found = findList(child))
                return found;
        }
        return nullptr;
    }

    catalogue_test::CatalogueWorld world;
    AudioRemoteDataSource remote{*world.api};
    AudioBloc audio{remote, *world.audio, *world.books};
    DownloadBloc downloads{*world.api, FileService::instance()};
    FakeAudioPlaybackService playback;
    VirtualClock clock;
    PlayerBloc player{playback, clock, {}, {}};
    ServiceLocator registry;
    std::unique_ptr<AppRoot> root;
    QQmlEngine engine;
    QQuickWindow window;
};

void BM_OpenStoredAudiobookDetails(benchmark::State& state) {
    DetailsWorld world;
    const BookModel book = longAudiobook();
    world.world.seed({book});
    if (world.open(book.id) < 0) {  // the first opening stores the tracks
        state.SkipWithError("the details page did not show the tracks");
        return;
    }
    for (auto _ : state) {
        const double ms = world.open(book.id);
        if (ms < 0) {
            state.SkipWithError("the details page did not show the tracks");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_OpenStoredAudiobookDetails)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_OpenAudiobookDetailsFirstTime(benchmark::State& state) {
    DetailsWorld world;
    const BookModel book = longAudiobook();
    world.world.seed({book});
    for (auto _ : state) {
        state.PauseTiming();
        await(world.world.audio->deleteAudio(book.id));  // the next opening asks the shop
        state.ResumeTiming();
        const double ms = world.open(book.id);
        if (ms < 0) {
            state.SkipWithError("the details page did not show the tracks");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_OpenAudiobookDetailsFirstTime)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
