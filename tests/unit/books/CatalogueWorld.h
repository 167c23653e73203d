#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <exception>
#include <memory>
#include <optional>

#include "AsyncTest.h"
#include "SimulatorProcess.h"
#include "TempFolder.h"
#include "core/data/ApiService.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStore.h"
#include "core/storage/HiveService.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/authors/data/AuthorModel.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/BookRepository.h"
#include "features/common/data/BookLocalDataSource.h"
#include "utils/FileService.h"

namespace catalogue_test {

// The simulated shop's demo account.
inline const QString kDemoToken = QStringLiteral("demo-token");

// A simulator of its own, for tests that change what the shop knows about the demo account
// (purchases, read marks), so that the shared one stays as generated.
inline SimulatorProcess& privateSimulator() {
    static SimulatorProcess* simulator = new SimulatorProcess();
    return *simulator;
}

// A book record with what the list rules look at; the rest stays empty.
inline BookModel book(qint64 id, const QString& title, const QString& mtype = "book",
                      const QString& pricesum = "10000") {
    BookModel record;
    record.id = id;
    record.title = title;
    record.mtype = mtype;
    record.pricesum = pricesum;
    record.lang = "uz";
    record.authorId = 5;
    record.updated =
        QStringLiteral("2023-01-%1 10:00:00").arg(id % 28 + 1, 2, 10, QLatin1Char('0'));
    return record;
}

inline BookModel with(BookModel record, const std::function<void(BookModel&)>& change) {
    change(record);
    return record;
}

// The ids of a list, in order.
inline QList<qint64> ids(const QList<BookEntity>& books) {
    QList<qint64> list;
    for (const BookEntity& record : books)
        list.append(record.id);
    return list;
}

// The local side of the catalogue in a throw-away data folder: the folder layout, a real box
// store with the program's record boxes and the settings box, and the catalogue and audio
// stores over them. The API client talks to the given simulator (by default the shared one).
class CatalogueWorld {
public:
    explicit CatalogueWorld(SimulatorProcess& simulator = SimulatorProcess::shared())
        : simulator_(simulator) {
        await(FileService::instance().init());
        store = std::make_unique<BoxStore>(local.filePath("hive"));
        HiveService::registerRecordTypes(*store);
        store->openRegisteredBoxes(HiveService::kRecordBoxes);
        AppPref::attach(&store->openUntypedBox(HiveService::kPrefBox));
        audio = std::make_unique<AudioLocalDataSource>(
            store->box<AudioModel>(HiveService::kAudios),
            store->box<AudioItemModel>(HiveService::kAudioItems));
        books = std::make_unique<BookLocalDataSource>(store->box<BookModel>(HiveService::kBooks),
                                                      *audio);
        AppConfig config = AppConfig::defaults();
        config.apiBaseUrl = simulator.apiBaseUrl();
        config.siteBaseUrl = simulator.siteBaseUrl();
        api = std::make_unique<ApiService>(config);
        remote = std::make_unique<BookRemoteDataSource>(*api);
        repository = std::make_unique<BookRepository>(*remote);
    }
    ~CatalogueWorld() { AppPref::attach(nullptr); }

    void signIn(const QString& token = kDemoToken) {
        await(AppPref::putString(AppPref::kToken, token));
    }
    void setOnlyFeaturedAuthor(bool value) { await(AppPref::putBool(AppPref::kOnlySarvoz, value)); }
    void seed(const QList<BookModel>& records) { await(books->putAll(records)); }
    Box<BookModel>& bookBox() { return store->box<BookModel>(HiveService::kBooks); }
    Box<AuthorModel>& authorBox() { return store->box<AuthorModel>(HiveService::kAuthors); }
    // Writes a content file for the book into the books folder.
    void writeBookFile(qint64 id) {
        const QString path = FileService::instance().getBookPath(id);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("SQLite format 3");
    }

    // A POST to a development endpoint of the simulator.
    int postControl(const QString& path, const QByteArray& json) {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(simulator_.baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.post(request, json);
        waitUntil([reply] { return reply->isFinished(); });
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    }

    TempFolder local;
    ScopedEnv env{"LOCALAPPDATA", local.path().toUtf8()};
    std::unique_ptr<BoxStore> store;
    std::unique_ptr<AudioLocalDataSource> audio;
    std::unique_ptr<BookLocalDataSource> books;
    std::unique_ptr<ApiService> api;
    std::unique_ptr<BookRemoteDataSource> remote;
    std::unique_ptr<BookRepository> repository;

private:
    SimulatorProcess& simulator_;
};

// Records every state a machine publishes.
template <typename Machine>
class StateLog {
public:
    using State = typename Machine::StateType;
    explicit StateLog(Machine& machine) {
        machine.listen([this](const State&, const State& current) { states.push_back(current); });
    }
    std::vector<State> states;
    const State& last() const { return states.back(); }
};

}  // namespace catalogue_test
