#pragma once

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

// The pictures the screens asked the image providers for before a start's first frame are
// remembered in a small list; at the next start they are drawn ahead on a thread of their own
// while the screens' types load, and each is handed to the first request that matches it.
// A list that no longer matches (another theme, another page) only costs that thread's time.
class ImageWarmUp {
public:
    // Draws one picture of a provider: the image and the size the provider reports for it.
    struct Drawn {
        QImage image;
        QSize size;
    };
    using Draw = std::function<Drawn(const QString& id, const QSize& requestedSize)>;

    // At most this many pictures are remembered, none larger than kMaxSide on a side.
    static constexpr int kMaxPictures = 96;
    static constexpr int kMaxSide = 4096;

    explicit ImageWarmUp(QString listFile);
    ~ImageWarmUp();
    ImageWarmUp(const ImageWarmUp&) = delete;
    ImageWarmUp& operator=(const ImageWarmUp&) = delete;

    // A provider whose pictures may be drawn ahead; `draw` must be safe on any thread.
    void addProvider(const QString& providerId, Draw draw);

    // Reads the list and starts drawing the pictures of known providers.
    void start();

    // Called by a provider for each request: remembers it, and gives the picture drawn ahead
    // for it, once (waiting if it is being drawn right now).
    std::optional<Drawn> take(const QString& providerId, const QString& id,
                              const QSize& requestedSize);

    // A provider's answer to a request: the picture drawn ahead for it by `warmUp` (if any),
    // else one drawn now; `size` gets the size the provider reports.
    static QImage answer(ImageWarmUp* warmUp, const QString& providerId, const QString& id,
                         QSize* size, const QSize& requestedSize,
                         Drawn (*draw)(const QString&, const QSize&));

    // The first frame's pictures are all requested: stores the list when it changed and lets
    // go of the pictures nobody asked for.
    void finish();

    // Ends the drawing and waits for the thread (at the latest on destruction).
    void stop();

private:
    struct Picture {
        QString providerId;
        QString id;
        QSize requestedSize;
        enum class State { waiting, drawing, drawn, taken } state = State::waiting;
        Drawn drawn;

        bool matches(const QString& provider, const QString& name, const QSize& size) const {
            return providerId == provider && id == name && requestedSize == size;
        }
    };

    std::vector<Picture> readList() const;
    void drawAll();
    void skipWaitingPictures();  // with mutex_ held
    const Draw* drawerOf(const QString& providerId) const;

    QString listFile_;
    std::vector<std::pair<QString, Draw>> providers_;
    QMutex mutex_;
    QWaitCondition pictureDrawn_;
    std::vector<Picture> pictures_;   // drawn ahead (guarded by mutex_)
    std::vector<Picture> requested_;  // this start's requests, in order (guarded by mutex_)
    bool recording_ = true;           // guarded by mutex_
    std::thread drawer_;
};
