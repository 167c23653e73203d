// The catalogue's two hot paths: parsing and merging a whole catalogue answer (no network),
// and recomputing a list for one keystroke of the header search, sorted by name.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/storage/BoxStore.h"
#include "core/storage/HiveService.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/common/data/BookLocalDataSource.h"

namespace {

const char* const kCyrillicWords[] = {"китоб", "ўтган", "кунлар", "шеърлар", "ҳикоялар", "олам"};
const char* const kLatinWords[] = {"kitob", "o'tgan", "kunlar", "she'rlar", "hikoyalar", "olam"};

// A media object as the catalogue request returns it, half of the titles in Cyrillic.
nlohmann::ordered_json mediaItem(int id) {
    const bool cyrillic = id % 2 == 0;
    const char* const* words = cyrillic ? kCyrillicWords : kLatinWords;
    const std::string title =
        std::string(words[id % 6]) + " " + words[(id / 6) % 6] + " " + std::to_string(id);
    return {{"id", id},
            {"lang", "uz"},
            {"mtype", id % 3 == 0 ? "audiobook" : "book"},
            {"image", "https://shop.example.uz/uploads/media/" + std::to_string(id) + "/cover.jpg"},
            {"thumb", "https://shop.example.uz/uploads/media/" + std::to_string(id) + "/thumb.jpg"},
            {"updated", "2024-01-" + std::to_string(10 + id % 18) + " 13:45:12"},
            {"entered", "2023-11-20 09:00:00"},
            {"title", title},
            {"friendly_url", "kitob-" + std::to_string(id)},
            {"author", cyrillic ? "Абдулла Қодирий" : "Abdulla Qodiriy"},
            {"author_id", id % 97},
            {"category_id", id % 13},
            {"description", std::string(400, 'd')},
            {"contents", "<ol><li>Bob</li><li>Bob</li><li>Bob</li></ol>"},
            {"read", id % 11 == 0},
            {"purchased", id % 4 == 0 ? 1 : 0},
            {"pricesum", std::to_string(5000 + id % 50 * 1000)},
            {"old_price", id % 5 == 0 ? "90000" : ""}};
}

std::string catalogueAnswer(int count) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int id = 1; id <= count; ++id)
        items.push_back(mediaItem(id));
    return nlohmann::ordered_json{{"items", items}}.dump();
}

// The catalogue and audio stores over real boxes in a temporary folder.
struct Stores {
    QTemporaryDir dir;
    std::unique_ptr<BoxStore> store;
    std::unique_ptr<AudioLocalDataSource> audio;
    std::unique_ptr<BookLocalDataSource> books;

    Stores() {
        store = std::make_unique<BoxStore>(dir.path());
        HiveService::registerRecordTypes(*store);
        store->openRegisteredBoxes(HiveService::kRecordBoxes);
        audio = std::make_unique<AudioLocalDataSource>(store->box<AudioModel>("audios"),
                                                       store->box<AudioItemModel>("audio_items"));
        books = std::make_unique<BookLocalDataSource>(store->box<BookModel>("books"), *audio);
    }
    void merge(const std::string& answer) {
        const auto body = nlohmann::ordered_json::parse(answer);
        QCoro::waitFor(books->putAll(BookRemoteDataSource::parseItems(body)));
    }
};

// Every start merges the catalogue into a store that already holds it.
void BM_ParseAndMergeCatalogue(benchmark::State& state) {
    const std::string answer = catalogueAnswer(static_cast<int>(state.range(0)));
    Stores stores;
    stores.merge(answer);
    for (auto _ : state)
        stores.merge(answer);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The first start: the whole catalogue is new to the store.
void BM_ParseAndMergeIntoEmptyStore(benchmark::State& state) {
    const std::string answer = catalogueAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto stores = std::make_unique<Stores>();
        state.ResumeTiming();
        stores->merge(answer);
        state.PauseTiming();
        stores.reset();
        state.ResumeTiming();
    }
}

// One keystroke on the shop page: filter by the typed text (in either script), sort by name.
void BM_SearchKeystrokeSortedByName(benchmark::State& state) {
    Stores stores;
    stores.merge(catalogueAnswer(static_cast<int>(state.range(0))));
    BookListOptions options;
    options.search = QStringLiteral("kun");
    options.sortingType = SortingType::byName;
    benchmark::DoNotOptimize(stores.books->getBooksPagination(16, false, QString(), options));
    for (auto _ : state) {
        auto page = stores.books->getBooksPagination(16, false, QString(), options);
        benchmark::DoNotOptimize(page);
    }
}

}  // namespace

BENCHMARK(BM_ParseAndMergeCatalogue)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ParseAndMergeIntoEmptyStore)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SearchKeystrokeSortedByName)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
