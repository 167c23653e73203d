/*
 * Loads pictures over HTTP from the simulator through AppImageProvider and checks how many
 * requests were made and which files appear in the cache folder. The helper load() has the loader
 * turn an address into a source, passes its id to the provider and waits for the asynchronous
 * response. The simulator is shared, so a test that counts requests clears its log first.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "AsyncTest.h"
#include "SimulatorProcess.h"
#include "TempFolder.h"
#include "core/data/ApiService.h"
#include "features/common/presentation/AppImageLoader.h"
#include "features/common/presentation/AppImageProvider.h"

namespace app_image_test {

namespace {

class AppImage : public ::testing::Test {
protected:
    SimulatorProcess& simulator = SimulatorProcess::shared();
    TempFolder cache;
    ApiService api{AppConfig::defaults(), [] { return QString(); }};
    // Members are built in declaration order: the cache path must exist before the loader, and the
    // loader before the provider that points to it.
    AppImageLoader loader{cache.path(), [this](QString url) { return api.download(url); }};
    AppImageProvider provider{&loader};

    struct Result {
        QImage image;
        QString error;
    };

    Result load(const QString& url, QVariant cacheKey = QVariant()) {
        const QString id = loader.source(url, cacheKey).section(QLatin1Char('/'), 3);
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, QSize()));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        // ASSERT_TRUE needs a void function, so a timeout here is recorded and load() still
        // returns.
        EXPECT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        return {texture ? texture->image() : QImage(), response->errorString()};
    }

    int imageRequests() { return static_cast<int>(simulator.requests("/files/aws/images").size()); }
};

TEST_F(AppImage, SecondLoadComesFromTheCacheFileWithoutARequest) {
    const QString url = simulator.baseUrl() + QStringLiteral("/files/aws/images/cover-5.png");
    simulator.clearRequests();

    const Result first = load(url);
    ASSERT_FALSE(first.image.isNull()) << first.error.toStdString();
    // The second load must find this file, or it could raise the request count to 2.
    ASSERT_TRUE(waitUntil([&] { return cache.exists("cover-5.png"); }));
    EXPECT_EQ(imageRequests(), 1);

    const Result second = load(url);
    EXPECT_EQ(second.image.size(), first.image.size());
    EXPECT_EQ(imageRequests(), 1);

    // With a cache key the file is named after the key.
    ASSERT_FALSE(load(url, 42).image.isNull());
    EXPECT_TRUE(waitUntil([&] { return cache.exists("42.png"); }));
}

TEST_F(AppImage, FailedLoadNamesTheAddressAndCachesNothing) {
    const QString url = simulator.baseUrl() + QStringLiteral("/files/aws/images/missing.png");
    const Result result = load(url);
    EXPECT_TRUE(result.image.isNull());
    EXPECT_EQ(result.error, QStringLiteral("NetworkImage is an empty file: ") + url);
    // Lets pending events run first, so that a late cache write would be noticed.
    drainEvents();
    EXPECT_FALSE(cache.exists("missing.png"));

    // Addresses whose last segment is no plain file name are shown but never cached.
    EXPECT_EQ(AppImageLoader::cacheFileName(QStringLiteral("http://h/a/.."), std::nullopt),
              QString());
    EXPECT_EQ(AppImageLoader::cacheFileName(QStringLiteral("http://h/a/"), std::nullopt),
              QString());
}

}  // namespace

}  // namespace app_image_test
