#include <gtest/gtest.h>

#include "features/audio/presentation/AudioTrackListModel.h"

namespace download_label_test {

// The label of a track's download control.
TEST(DownloadLabel, PercentageOnlyWhileBytesArriveOtherwiseTheSize) {
    struct Case {
        bool downloading;
        qint64 received;
        qint64 total;
        const char* label;
    };
    const Case cases[] = {
        {false, 0, 1536, "1.50KB"},
        {true, 0, 1536, "1.50KB"},  // started, nothing received yet: still the size
        {true, 768, 1536, "50%"},
        {true, 4096, 1536, "100%"},  // a server sending more than the catalogue's size
        {false, 768, 1536, "1.50KB"},
        {true, 2048, 0, "2.00KB"},  // no length known: the bytes received
        {false, 0, 0, "0 B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AudioTrackListModel::downloadLabel(c.downloading, c.received, c.total), c.label)
            << c.downloading << " " << c.received << " " << c.total;
    }
}

}  // namespace download_label_test
