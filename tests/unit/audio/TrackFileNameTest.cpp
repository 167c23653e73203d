#include <gtest/gtest.h>

#include <QDirIterator>

#include "../books/CatalogueWorld.h"
#include "features/common/presentation/DownloadBloc.h"
#include "utils/Localization.h"

namespace track_file_name_test {

using namespace catalogue_test;
using namespace download_event;

namespace {

// Every file under the data folder, relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    return files;
}

}  // namespace

// Track file names come from the shop: the text after the last "/" of the address. One that
// would leave the audiobook's folder is refused with a message naming it, nothing is written,
// and the queue goes on with the next track.
TEST(TrackFileName, ANameThatWouldLeaveTheAudioFolderIsRefusedAndNothingIsWritten) {
    CatalogueWorld world;
    Localization::instance().init(nullptr);
    SimulatorProcess::shared().clearRequests();
    DownloadBloc queue{*world.api, FileService::instance()};
    const QString audioFolder = FileService::instance().audioDirectory();
    const QString dataFolder = QFileInfo(audioFolder).absolutePath();
    const QStringList before = filesUnder(dataFolder);
    const QString base = SimulatorProcess::shared().baseUrl() + "/files/aws/audio/7/";
    const QString good = SimulatorProcess::shared().baseUrl() + "/files/aws/test/bytes?size=64";

    for (const QString& name :
         {QStringLiteral(".."), QStringLiteral("..\\..\\evil.wav"), QStringLiteral("C:evil.wav"),
          QStringLiteral("sub\\evil.wav"), QStringLiteral("")}) {
        const QString url = base + name;
        queue.add(AddToQueue{url, 7, 100, {}, false});
        queue.add(AddToQueue{good, 7, 64, {}, false});
        ASSERT_TRUE(waitUntil([&] { return queue.state().lastFailure.url == url; }))
            << name.toStdString();
        EXPECT_TRUE(queue.state().lastFailure.message.contains(name)) << name.toStdString();
        EXPECT_NE(queue.state().lastFailure.message, QStringLiteral("audio.bad_file_name"));
        ASSERT_TRUE(waitUntil([&] { return queue.state().queue.isEmpty(); }))
            << "the queue goes on after " << name.toStdString();
        const QString written = FileService::instance().getAudioPath(7, "bytes?size=64");
        EXPECT_TRUE(QFileInfo::exists(written)) << name.toStdString();
        QFile::remove(written);
        EXPECT_EQ(filesUnder(dataFolder), before) << name.toStdString();
    }
    EXPECT_TRUE(SimulatorProcess::shared().requests("/files/aws/audio/7").empty())
        << "a refused name is not even fetched";
}

}  // namespace track_file_name_test
