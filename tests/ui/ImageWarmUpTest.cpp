#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>

#include "AsyncTest.h"
#include "features/common/presentation/AssetImageProvider.h"
#include "features/common/presentation/ImageWarmUp.h"
#include "features/common/presentation/SvgIconProvider.h"

namespace image_warm_up_test {

struct Request {
    const char* provider;
    const char* id;
    QSize size;
};

// The first frame's requests of a start: two icons (one twice, at two sizes) and two pictures.
const Request kFirstFrame[] = {
    {"icon", "1c1c1e/user.svg", QSize(20, 20)},
    {"asset", "path.png", QSize(144, 162)},
    {"icon", "00a652/arrow-right.svg", QSize(18, 18)},
    {"icon", "00a652/arrow-right.svg", QSize(24, 24)},
    {"asset", "sarvoz.jpg", QSize()},
};

class ImageWarmUpTest : public ::testing::Test {
protected:
    std::unique_ptr<ImageWarmUp> warmUp() {
        auto warmUp = std::make_unique<ImageWarmUp>(list());
        warmUp->addProvider(SvgIconProvider::kProviderId, [this](auto& id, auto& size) {
            ++drawn;
            return SvgIconProvider::draw(id, size);
        });
        warmUp->addProvider(AssetImageProvider::kProviderId, [this](auto& id, auto& size) {
            ++drawn;
            return AssetImageProvider::draw(id, size);
        });
        return warmUp;
    }

    // Asks the providers for the first frame's pictures, as the screens do.
    void requestFirstFrame(ImageWarmUp& warmUp, bool expectDrawnAhead) {
        SvgIconProvider icons(&warmUp);
        AssetImageProvider pictures(&warmUp);
        SvgIconProvider freshIcons;
        AssetImageProvider freshPictures;
        for (const Request& r : kFirstFrame) {
            const bool icon = QString::fromLatin1(r.provider) == SvgIconProvider::kProviderId;
            QQuickImageProvider& provider =
                icon ? static_cast<QQuickImageProvider&>(icons) : pictures;
            QQuickImageProvider& fresh =
                icon ? static_cast<QQuickImageProvider&>(freshIcons) : freshPictures;
            const int drawnBefore = drawn;
            QSize size, freshSize;
            const QImage image = provider.requestImage(r.id, &size, r.size);
            // Drawn ahead, the picture is the same as one drawn on request.
            EXPECT_EQ(image, fresh.requestImage(r.id, &freshSize, r.size)) << r.id;
            EXPECT_EQ(size, freshSize) << r.id;
            EXPECT_FALSE(image.isNull()) << r.id;
            if (expectDrawnAhead) {
                EXPECT_EQ(drawn, drawnBefore) << r.id << " was drawn again";
            }
        }
    }

    QString list() const { return dir.filePath("start-up-pictures"); }

    QTemporaryDir dir;
    std::atomic_int drawn = 0;
};

TEST_F(ImageWarmUpTest, TheFirstFramesPicturesAreDrawnAheadAtTheNextStartEachHandedOutOnce) {
    // First start: nothing to draw ahead; the requests are remembered.
    auto first = warmUp();
    first->start();
    requestFirstFrame(*first, false);
    first->finish();
    ASSERT_TRUE(QFile::exists(list()));
    first.reset();

    // Next start: every picture is drawn ahead, once, and taken by its request.
    drawn = 0;
    auto next = warmUp();
    next->start();
    const int all = static_cast<int>(std::size(kFirstFrame));
    ASSERT_TRUE(waitUntil([&] { return drawn == all; }));
    requestFirstFrame(*next, true);

    // The same requests leave the list as it is; other requests replace it.
    const QDateTime longAgo(QDate(2020, 1, 1), QTime(0, 0));
    QFile kept(list());
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
    ASSERT_TRUE(kept.setFileTime(longAgo, QFileDevice::FileModificationTime));
    kept.close();
    next->finish();
    EXPECT_EQ(QFileInfo(list()).lastModified(), longAgo);

    // A picture drawn ahead goes to one request; the next is drawn on request.
    drawn = 0;
    auto again = warmUp();
    again->start();
    ASSERT_TRUE(waitUntil([&] { return drawn == all; }));
    EXPECT_TRUE(again->take("icon", "1c1c1e/user.svg", QSize(20, 20)).has_value());
    EXPECT_FALSE(again->take("icon", "1c1c1e/user.svg", QSize(20, 20)).has_value());
    again->stop();
    auto changed = warmUp();
    changed->start();
    changed->take("icon", "1c1c1e/moon.svg", QSize(20, 20));
    changed->finish();
    changed->stop();
    QFile stored(list());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("icon\t1c1c1e/moon.svg\t20\t20\n"));
}

TEST_F(ImageWarmUpTest, OnlyWellFormedLinesOfKnownProvidersAreDrawn) {
    QFile file(list());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "icon\t1c1c1e/user.svg\t20\t20\n"     // drawn
        "unknown\tx.svg\t20\t20\n"            // no such provider
        "icon\t1c1c1e/user.svg\t99999\t20\n"  // too large
        "icon\t1c1c1e/user.svg\t-5\t20\n"     // not a size
        "icon\t1c1c1e/user.svg\t20\n"         // a field missing
        "asset\t\t20\t20\n"                   // no name
        "\xff\xfe\x02\x01garbage\n"
        "asset\tpath.png\twide\t20\n");
    file.close();
    auto warmUp = this->warmUp();
    warmUp->start();
    ASSERT_TRUE(waitUntil([&] { return drawn == 1; }));
    warmUp->stop();
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(warmUp->take("icon", "1c1c1e/user.svg", QSize(20, 20)).has_value());

    // A list too long to be one is not read at all.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 10000; ++i)
        file.write("icon\t1c1c1e/user.svg\t20\t20\n");
    file.close();
    drawn = 0;
    auto tooLong = this->warmUp();
    tooLong->start();
    tooLong->stop();
    EXPECT_EQ(drawn, 0);
}

}  // namespace image_warm_up_test
