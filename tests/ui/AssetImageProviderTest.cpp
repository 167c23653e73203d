/*
 * Requests bundled pictures from AssetImageProvider directly, without a QML engine, and compares
 * the returned sizes with sizes computed from the files. It also checks that rejected names yield
 * a null image and, on Linux, which image plugins the process has mapped.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "features/common/presentation/AssetImageProvider.h"

namespace asset_image_provider_test {

// An invalid QSize() requests the picture's own size, while a zero side leaves that side
// unconstrained.
struct SizeCase {
    const char* file;
    QSize requested;
    QSize expected;
};

// Pictures come at their own size, or fitted to the requested width, height or box with their
// proportions kept; the original size is reported either way.
TEST(AssetImageProvider, ReadsPicturesAtTheRequestedSizeKeepingTheirProportions) {
    AssetImageProvider provider;
    // Read without the provider, so the expected sizes do not depend on the code under test.
    const QSize portrait = QImage(AssetImageProvider::kImageFolder + "sarvoz.jpg").size();
    ASSERT_FALSE(portrait.isEmpty());
    const auto fitted = [portrait](int width, int height) {
        // A side of 100000 is too large to limit the result: a 300x450 picture fitted into
        // 100x100000 becomes 100x150.
        return portrait.scaled(QSize(width, height), Qt::KeepAspectRatio);
    };
    const SizeCase cases[] = {
        {"sarvoz.jpg", QSize(), portrait},
        {"sarvoz.jpg", QSize(100, 100), fitted(100, 100)},
        {"sarvoz.jpg", QSize(100, 0), fitted(100, 100000)},
        {"sarvoz.jpg", QSize(0, 100), fitted(100000, 100)},
        {"path.png", QSize(), QImage(AssetImageProvider::kImageFolder + "path.png").size()},
        {"app_kids.svg", QSize(64, 64), QSize(64, 64)},
    };
    for (const SizeCase& c : cases) {
        QSize original;
        const QImage image = provider.requestImage(c.file, &original, c.requested);
        EXPECT_EQ(image.size(), c.expected)
            << c.file << " " << c.requested.width() << "x" << c.requested.height();
        EXPECT_FALSE(original.isEmpty()) << c.file;
    }
}

TEST(AssetImageProvider, NamesOutsideTheFolderAndUnknownFilesGiveNoPicture) {
    AssetImageProvider provider;
    // The name x/../path.png would resolve to an existing picture, so a null image shows that it
    // was refused rather than simply not found.
    for (const char* name : {"../icons/close.svg", "x/../path.png", "/path.png", "C:path.png", "..",
                             "", "missing.png"}) {
        // Starts non-empty because a default QSize already counts as empty and would hide a
        // provider that never resets it.
        QSize original(1, 1);
        EXPECT_TRUE(provider.requestImage(name, &original, QSize()).isNull()) << name;
        EXPECT_TRUE(original.isEmpty()) << name;
    }
}

#ifdef Q_OS_LINUX
// Reading a picture loads the plugin of its own format only, not every image format installed.
TEST(AssetImageProvider, LoadsOnlyThePluginOfThePicturesFormat) {
    AssetImageProvider provider;
    ASSERT_FALSE(provider.requestImage("sarvoz.jpg", nullptr, QSize()).isNull());
    ASSERT_FALSE(provider.requestImage("path.png", nullptr, QSize()).isNull());
    // Linux lists the files mapped into the process here, so a loaded plugin shows up by its
    // library name. The pictures must be read before this snapshot.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* plugin : {"libqtiff.so", "libqwebp.so", "libqmng.so", "libqicns.so"})
        EXPECT_FALSE(mapped.contains(plugin)) << plugin;
}
#endif

}  // namespace asset_image_provider_test
