// Opening the box store with 1,000 and 10,000 catalogue-sized book records, and writing a
// batch of 1,000 such records in one transaction.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include "core/storage/BoxStore.h"

namespace {

// A record of the catalogue's shape: 22 fields, integers, booleans and texts.
struct BenchBook {
    qint64 id = -1, authorId = -1, categoryId = -1;
    bool read = false;
    QString author, lang, mtype, image, thumb, updated, entered, title, friendlyUrl, description,
        contents, releaseDate, pricesum, oldPrice;
    bool isCampaign = false;
    qint64 purchased = 0;
    bool isFavorite = false, downloaded = false;
};

// Stores a BenchBook as numbered fields 0 to 21. write and read must agree on the number and kind
// of each field: 0 to 2 integers, 3 a boolean, 4 to 17 texts, 18 a boolean, 19 an integer, 20 and
// 21 booleans.
class BenchBookAdapter : public TypeAdapter<BenchBook> {
public:
    int typeId() const override { return 0; }

    BoxFields write(const BenchBook& b) const override {
        BoxFields f;
        f.setInt(0, b.id);
        f.setInt(1, b.authorId);
        f.setInt(2, b.categoryId);
        f.setBool(3, b.read);
        // A text's place in this array decides its field number: title is at index 7, so it
        // becomes field 4 + 7 = 11.
        const QString* texts[] = {&b.author,      &b.lang,        &b.mtype,    &b.image,
                                  &b.thumb,       &b.updated,     &b.entered,  &b.title,
                                  &b.friendlyUrl, &b.description, &b.contents, &b.releaseDate,
                                  &b.pricesum,    &b.oldPrice};
        // The bound must equal the array's length. The last text lands in field 4 + 13 = 17, just
        // below isCampaign at 18.
        for (int i = 0; i < 14; ++i)
            f.setString(4 + i, *texts[i]);
        f.setBool(18, b.isCampaign);
        f.setInt(19, b.purchased);
        f.setBool(20, b.isFavorite);
        f.setBool(21, b.downloaded);
        return f;
    }

    BenchBook read(const BoxFields& f) const override {
        BenchBook b;
        b.id = f.requireInt(0);
        b.authorId = f.requireInt(1);
        b.categoryId = f.requireInt(2);
        b.read = f.requireBool(3);
        // Same order as the array in write. All entries are QStrings, so a swapped pair would
        // still compile and fill the wrong members.
        QString* texts[] = {&b.author,      &b.lang,        &b.mtype,    &b.image,
                            &b.thumb,       &b.updated,     &b.entered,  &b.title,
                            &b.friendlyUrl, &b.description, &b.contents, &b.releaseDate,
                            &b.pricesum,    &b.oldPrice};
        for (int i = 0; i < 14; ++i)
            *texts[i] = f.requireString(4 + i);
        b.isCampaign = f.requireBool(18);
        b.purchased = f.requireInt(19);
        b.isFavorite = f.requireBool(20);
        b.downloaded = f.requireBool(21);
        return b;
    }
};

// Builds the record from the id alone, so equal ids give equal records. Id 15, for example, is an
// audiobook with an old price and purchased 1.
BenchBook makeBook(qint64 id) {
    BenchBook b;
    b.id = id;
    b.authorId = id % 97;
    b.categoryId = id % 13;
    b.author = QStringLiteral("Abdulla Qodiriy");
    b.lang = QStringLiteral("uz");
    b.mtype = id % 3 == 0 ? QStringLiteral("audiobook") : QStringLiteral("book");
    b.image = QStringLiteral("https://shop.example.uz/uploads/media/%1/cover-large.jpg").arg(id);
    b.thumb = QStringLiteral("https://shop.example.uz/uploads/media/%1/cover-small.jpg").arg(id);
    b.updated = QStringLiteral("2024-01-05 13:45:12");
    b.entered = QStringLiteral("2023-11-20 09:00:00");
    b.title = QStringLiteral("O'tkan kunlar, %1-nashr").arg(id);
    b.friendlyUrl = QStringLiteral("otkan-kunlar-%1").arg(id);
    b.description = QString(800, QLatin1Char('d'));
    // Ten characters repeated 120 times make 1,200, which with the 800 of the description gives
    // about 2,000 characters of long text per record.
    b.contents = QStringLiteral("<p>Bob</p>").repeated(120);
    b.releaseDate = QStringLiteral("1926");
    b.pricesum = QStringLiteral("19999");
    b.oldPrice = id % 5 == 0 ? QStringLiteral("30000") : QString();
    b.purchased = id % 2;
    return b;
}

// Keys run from 1 to count and equal the record's id, so none repeats; a count below 1 gives an
// empty batch.
std::vector<std::pair<BoxKey, BenchBook>> makeBooks(qint64 count) {
    std::vector<std::pair<BoxKey, BenchBook>> books;
    for (qint64 id = 1; id <= count; ++id)
        books.emplace_back(id, makeBook(id));
    return books;
}

// Blocks until the putAll task has finished, running an event loop meanwhile. The batch is taken
// by value because putAll is given it by move: a temporary is moved in, a named vector is copied.
void write(Box<BenchBook>& box, std::vector<std::pair<BoxKey, BenchBook>> books) {
    QCoro::waitFor(box.putAll(std::move(books)));
}

void BM_OpenBooks(benchmark::State& state) {
    QTemporaryDir dir;
    {
        // The inner scope destroys the filling store before timing starts, so each timed pass
        // opens the folder with a new store.
        BoxStore store(dir.path());
        store.registerAdapter(BenchBookAdapter{});
        write(store.openBox<BenchBook>("books"), makeBooks(state.range(0)));
    }
    for (auto _ : state) {
        auto store = std::make_unique<BoxStore>(dir.path());
        store->registerAdapter(BenchBookAdapter{});
        Box<BenchBook>& box = store->openBox<BenchBook>("books");
        benchmark::DoNotOptimize(box.size());
        // Destroying the store is kept out of the measured time. The box reference must not be
        // used after the reset.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

void BM_PutAll1000(benchmark::State& state) {
    QTemporaryDir dir;
    BoxStore store(dir.path());
    store.registerAdapter(BenchBookAdapter{});
    Box<BenchBook>& box = store.openBox<BenchBook>("books");
    // Built once, outside the timing, but copied on each pass within it. From the second pass on,
    // the keys 1 to 1000 are already in the box.
    const auto books = makeBooks(1000);
    for (auto _ : state)
        write(box, books);
}

}  // namespace

BENCHMARK(BM_OpenBooks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PutAll1000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    // Must exist before the benchmarks run, since write waits in a Qt event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
