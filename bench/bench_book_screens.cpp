// The user's books page with 1,000 and 10,000 owned titles in the local catalogue, rendered on
// the offscreen platform in a 1280 x 720 window as the program builds it (application root,
// home shell, page area):
// - opening the page: from choosing it in the navigation to its first drawn frame;
// - one keystroke of the header search: from the edited text to the drawn frame of the
//   narrowed grid (the page's list recomputed, the grid updated);
// - the resident memory of the process with the page open on 10,000 titles, every cover in
//   the image cache (only the visible tiles decode theirs).
// Times are wall-clock per iteration (manual time); the frame is forced with grabWindow(), which
// polishes, synchronises and renders at once instead of waiting for the next vsync tick.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

#include "AsyncTest.h"
#include "core/data/ApiService.h"
#include "core/data/ServiceLocator.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStore.h"
#include "core/storage/HiveService.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/BookRepository.h"
#include "features/books/presentation/BookBloc.h"
#include "features/books/presentation/SearchBloc.h"
#include "features/common/data/BookLocalDataSource.h"
#include "features/navigator/presentation/HeaderSearch.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "main/AppRoot.h"
#include "main/KeyTranslator.h"
#include "utils/FileService.h"
#include "utils/Localization.h"

namespace {

const char* const kCyrillicWords[] = {"китоб", "ўтган", "кунлар", "шеърлар", "ҳикоялар", "олам"};
const char* const kLatinWords[] = {"kitob", "o'tgan", "kunlar", "she'rlar", "hikoyalar", "olam"};

BookModel ownedTitle(int id) {
    const bool cyrillic = id % 2 == 0;
    const char* const* words = cyrillic ? kCyrillicWords : kLatinWords;
    BookModel book;
    book.id = id;
    book.authorId = 1 + id % 40;
    book.lang = QStringLiteral("uz");
    book.mtype = QStringLiteral("book");
    book.title = QString::fromUtf8(words[id % 6]) + QLatin1Char(' ') +
                 QString::fromUtf8(words[(id / 6) % 6]) + QLatin1Char(' ') + QString::number(id);
    book.author = cyrillic ? QStringLiteral(u"Абдулла Қодирий") : QStringLiteral("Abdulla Qodiriy");
    book.image = QStringLiteral("http://127.0.0.1:9/files/aws/images/cover-%1.png").arg(id);
    book.updated = QStringLiteral("2024-01-%1 13:45:12").arg(10 + id % 18);
    book.description = QString(400, QLatin1Char('d'));
    book.pricesum = QString::number(5000 + id % 50 * 1000);
    book.purchased = 1;
    return book;
}

// A cover as the image cache keeps it: a 300 x 440 picture.
QByteArray coverPng() {
    QImage image(300, 440, QImage::Format_RGB32);
    image.fill(QColor(0x2E, 0x7D, 0x5B));
    QPainter painter(&image);
    painter.fillRect(30, 60, 240, 120, QColor(0xF4, 0xE3, 0xB5));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The program's root over a throw-away data folder holding `titles` owned titles, every
// cover cached. No server: the catalogue requests fail at once and the stored titles stay.
class BooksScreen {
public:
    explicit BooksScreen(int titles) : titles_(titles) {
        qputenv("LOCALAPPDATA", dir_.filePath(QStringLiteral("local")).toUtf8());
        await(FileService::instance().init());
        store_ = std::make_unique<BoxStore>(dir_.filePath(QStringLiteral("hive")));
        HiveService::registerRecordTypes(*store_);
        store_->openRegisteredBoxes(HiveService::kRecordBoxes);
        AppPref::attach(&store_->openUntypedBox(HiveService::kPrefBox));
        audio_ = std::make_unique<AudioLocalDataSource>(
            store_->box<AudioModel>(HiveService::kAudios),
            store_->box<AudioItemModel>(HiveService::kAudioItems));
        books_ = std::make_unique<BookLocalDataSource>(store_->box<BookModel>(HiveService::kBooks),
                                                       *audio_);
        QList<BookModel> list;
        for (int id = 1; id <= titles; ++id)
            list.append(ownedTitle(id));
        await(books_->putAll(list));
        const QByteArray cover = coverPng();
        const QString cache = FileService::instance().imageCacheDirectory();
        for (int id = 1; id <= titles; ++id) {
            QFile file(cache + QStringLiteral("/%1.png").arg(id));
            if (file.open(QIODevice::WriteOnly))
                file.write(cover);
        }
        mount();
    }

    ~BooksScreen() {
        delete rootItem_;
        window_.reset();
        engine_.reset();
        root_ = nullptr;
        AppPref::attach(nullptr);
    }

    int titles() const { return titles_; }

    // From the navigation to the first frame with the page's grid filled.
    double openPage() {
        root_->navigationBloc().select(0);
        waitUntil([&] { return page() == nullptr; });
        window_->grabWindow();
        QElapsedTimer clock;
        clock.start();
        root_->navigationBloc().select(1);
        waitUntil([&] { return shownCount() == titles_; }, 60000);
        window_->grabWindow();
        return clock.nsecsElapsed() / 1e6;
    }

    // From the edited search text to the first frame of the narrowed grid.
    double keystroke(const QString& text) {
        BookBloc* bloc = pageBloc();
        const int before = shownCount();
        QElapsedTimer clock;
        clock.start();
        root_->headerSearch().textEdited(text);
        waitUntil([&] { return bloc->search() == text && shownCount() != before; }, 60000);
        window_->grabWindow();
        return clock.nsecsElapsed() / 1e6;
    }

    // Lets the visible covers load and draws them.
    void settleCovers() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            window_->grabWindow();
        }
    }

private:
    void mount() {
        searchBloc_ = std::make_shared<SearchBloc>(*books_);
        AppConfig config = AppConfig::defaults();
        config.apiBaseUrl = config.siteBaseUrl = QStringLiteral("http://127.0.0.1:9");
        api_ = std::make_shared<ApiService>(config);
        remote_ = std::make_unique<BookRemoteDataSource>(*api_);
        auto repository = std::make_shared<BookRepository>(*remote_);
        // The page machines QML creates look their services up in the program's registry.
        for (ServiceLocator* registry : {&registry_, &locator()}) {
            registry->registerInstance<SearchBloc>(searchBloc_);
            registry->registerInstance<BookLocalDataSource>(
                std::shared_ptr<BookLocalDataSource>(books_.get(), [](auto*) {}));
            registry->registerInstance<AudioLocalDataSource>(
                std::shared_ptr<AudioLocalDataSource>(audio_.get(), [](auto*) {}));
            registry->registerInstance<ApiService>(api_);
            registry->registerInstance<BookRepository>(repository);
        }

        engine_ = std::make_unique<QQmlEngine>();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(1280, 720);
        root_ = new AppRoot(registry_, nullptr, window_.get());
        root_->install(*engine_);
        QQmlComponent component(engine_.get(), AppRoot::kRootQmlUrl);
        rootItem_ = qobject_cast<QQuickItem*>(component.create());
        if (rootItem_ == nullptr) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        rootItem_->setParentItem(window_->contentItem());
        rootItem_->setSize(QSizeF(1280, 720));
        root_->start();
        window_->show();
        waitUntil([&] { return window_->isExposed(); });
        drainEvents(20);
    }

    QQuickItem* find(QQuickItem* from, const QString& name) const {
        if (from->objectName() == name)
            return from;
        for (QQuickItem* child : from->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem* page() const { return find(window_->contentItem(), QStringLiteral("booksPage")); }
    BookBloc* pageBloc() const {
        QQuickItem* shown = page();
        return shown ? qvariant_cast<BookBloc*>(shown->property("books")) : nullptr;
    }
    int shownCount() const {
        QQuickItem* shown = page();
        QQuickItem* grid = shown ? find(shown, QStringLiteral("bookGrid")) : nullptr;
        return grid ? grid->property("count").toInt() : -1;
    }

    const int titles_;
    QTemporaryDir dir_;
    std::unique_ptr<BoxStore> store_;
    std::unique_ptr<AudioLocalDataSource> audio_;
    std::unique_ptr<BookLocalDataSource> books_;
    std::shared_ptr<SearchBloc> searchBloc_;
    std::shared_ptr<ApiService> api_;
    std::unique_ptr<BookRemoteDataSource> remote_;
    ServiceLocator registry_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    AppRoot* root_ = nullptr;
    QQuickItem* rootItem_ = nullptr;
};

void BM_OpenBooksPage(benchmark::State& state) {
    BooksScreen screen(static_cast<int>(state.range(0)));
    screen.openPage();  // the first opening compiles the page's components
    for (auto _ : state)
        state.SetIterationTime(screen.openPage() / 1000.0);
    state.counters["titles"] = screen.titles();
}

// Alternately one letter more and one letter less: "ku" narrows "k", "k" widens "ku".
void BM_SearchKeystroke(benchmark::State& state) {
    BooksScreen screen(static_cast<int>(state.range(0)));
    screen.openPage();
    screen.keystroke(QStringLiteral("k"));
    bool longer = true;
    for (auto _ : state) {
        state.SetIterationTime(
            screen.keystroke(longer ? QStringLiteral("ku") : QStringLiteral("k")) / 1000.0);
        longer = !longer;
    }
}

void BM_OpenPageResidentMemory(benchmark::State& state) {
    BooksScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.openPage();
        screen.settleCovers();
    }
    state.counters["rss_mb"] = residentKilobytes() / 1024.0;
}

}  // namespace

// First, so that the figure is that of a process which has opened nothing else.
BENCHMARK(BM_OpenPageResidentMemory)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBooksPage)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::installTranslator(new KeyTranslator(&app));
    Localization::instance().init(nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
