/*
 * Draws pictures on a second thread before they are requested, from a tab-separated list that the
 * previous run left behind. Providers have to be added before start(), which drops entries of
 * unknown providers and whose thread then reads the provider table without a lock. Each picture's
 * state, guarded by the mutex, settles whether the thread or the requester draws it. take()
 * records requests and hands out finished pictures until finish() ends both and rewrites the list
 * if the requests differ.
 */
#include "features/common/presentation/ImageWarmUp.h"

#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>
#include <system_error>
#include <utility>

#include "core/LogCategories.h"

namespace {

constexpr qint64 kMaxListBytes = 64 * 1024;

// A tab separates the list's fields and a newline ends its entry, so a text holding either would
// be read back as something else.
bool fitsOnALine(const QString& text) {
    return !text.isEmpty() && !text.contains(QLatin1Char('\t')) &&
           !text.contains(QLatin1Char('\n'));
}

}  // namespace

ImageWarmUp::ImageWarmUp(QString listFile) : listFile_(std::move(listFile)) {}

ImageWarmUp::~ImageWarmUp() {
    stop();
}

// A picture being drawn is finished first; the waiting ones are skipped, so the thread soon runs
// out of work. The lock is released before the join because the thread needs the mutex to store
// its result, and holding it here would block both forever. A repeated call, as from the
// destructor, finds nothing to join.
void ImageWarmUp::stop() {
    {
        QMutexLocker lock(&mutex_);
        skipWaitingPictures();
    }
    if (drawer_.joinable())
        drawer_.join();
}

void ImageWarmUp::skipWaitingPictures() {
    for (Picture& picture : pictures_) {
        if (picture.state == Picture::State::waiting)
            picture.state = Picture::State::taken;
    }
}

void ImageWarmUp::addProvider(const QString& providerId, Draw draw) {
    providers_.emplace_back(providerId, std::move(draw));
}

// The pointer leads into providers_, so it holds only as long as no provider is added; drawAll()
// uses it while the mutex is free.
const ImageWarmUp::Draw* ImageWarmUp::drawerOf(const QString& providerId) const {
    for (const auto& [id, draw] : providers_) {
        if (id == providerId)
            return &draw;
    }
    return nullptr;
}

std::vector<ImageWarmUp::Picture> ImageWarmUp::readList() const {
    std::vector<Picture> pictures;
    QFile file(listFile_);
    // A missing or oversized file counts as an empty list, so nothing is drawn ahead.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxListBytes)
        return pictures;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        // "icon", "ff0000/book.svg", "24" and "24" joined by tabs make the four fields of an
        // entry. The empty piece after the last newline has one field and is skipped here.
        if (fields.size() != 4)
            continue;
        bool widthRead = false;
        bool heightRead = false;
        Picture picture;
        picture.providerId = QString::fromUtf8(fields[0]);
        picture.id = QString::fromUtf8(fields[1]);
        picture.requestedSize = QSize(fields[2].toInt(&widthRead), fields[3].toInt(&heightRead));
        const QSize& size = picture.requestedSize;
        // -1 is allowed because a default QSize is -1 x -1, which is how a request without a size
        // is stored.
        const bool sizeFits = widthRead && heightRead && size.width() >= -1 &&
                              size.height() >= -1 && size.width() <= kMaxSide &&
                              size.height() <= kMaxSide;
        if (!sizeFits || !fitsOnALine(picture.id) || drawerOf(picture.providerId) == nullptr)
            continue;
        pictures.push_back(std::move(picture));
        if (static_cast<int>(pictures.size()) == kMaxPictures)
            break;
    }
    return pictures;
}

void ImageWarmUp::start() {
    std::vector<Picture> pictures = readList();
    if (pictures.empty())
        return;
    {
        QMutexLocker lock(&mutex_);
        pictures_ = std::move(pictures);
    }
    try {
        // Assigning to a std::thread that is still joinable terminates the program, so start()
        // must not run again before stop().
        drawer_ = std::thread([this] { drawAll(); });
    } catch (const std::system_error& error) {
        // Only a head start is lost: the pictures are drawn on request.
        qCWarning(lcStartUp) << "the start-up pictures are not drawn ahead:" << error.what();
        QMutexLocker lock(&mutex_);
        pictures_.clear();
    }
}

// The mutex is held except during the drawing itself, so requests are not held up by a slow
// picture.
void ImageWarmUp::drawAll() {
    // pictures_ keeps its size once drawing started; only the states and images change.
    QMutexLocker lock(&mutex_);
    for (std::size_t index = 0; index < pictures_.size(); ++index) {
        Picture& picture = pictures_[index];
        if (picture.state != Picture::State::waiting)
            continue;
        // Set before the mutex is released: a matching take() now waits for this picture instead
        // of drawing it a second time.
        picture.state = Picture::State::drawing;
        const Draw& draw = *drawerOf(picture.providerId);
        const QString id = picture.id;
        const QSize requestedSize = picture.requestedSize;
        lock.unlock();
        Drawn drawn = draw(id, requestedSize);
        lock.relock();
        // Drawn after the first frame, it is no longer wanted.
        if (recording_)
            pictures_[index].drawn = std::move(drawn);
        // finish() may have run during the drawing. It leaves a picture in this state alone, so
        // the result is dropped here.
        pictures_[index].state = recording_ ? Picture::State::drawn : Picture::State::taken;
        // Needed for a dropped picture too, since a waiting take() sleeps until the state is no
        // longer drawing.
        pictureDrawn_.wakeAll();
    }
}

std::optional<ImageWarmUp::Drawn> ImageWarmUp::take(const QString& providerId, const QString& id,
                                                    const QSize& requestedSize) {
    QMutexLocker lock(&mutex_);
    // After the first frame nothing drawn ahead is left to hand out, and nothing is recorded.
    if (!recording_)
        return std::nullopt;
    // Equal requests are recorded once for each time they are made, so the next start can draw one
    // picture for each. Requests beyond the first 96 are answered but not remembered.
    if (fitsOnALine(providerId) && fitsOnALine(id) &&
        static_cast<int>(requested_.size()) < kMaxPictures)
        requested_.push_back({providerId, id, requestedSize, Picture::State::waiting, {}});
    for (Picture& picture : pictures_) {
        if (!picture.matches(providerId, id, requestedSize))
            continue;
        // Not drawn yet: the caller draws it itself rather than wait for the pictures before.
        if (picture.state == Picture::State::waiting) {
            // Keeps drawAll() from drawing a picture that the caller is about to draw.
            picture.state = Picture::State::taken;
            continue;
        }
        // Waiting releases the mutex, without which drawAll() could not store the picture. The
        // state is checked again after each wake-up because the signal may have been for another
        // picture.
        while (picture.state == Picture::State::drawing)
            pictureDrawn_.wait(&mutex_);
        // Either an earlier request got this picture, or finish() ran during the wait and it was
        // dropped.
        if (picture.state != Picture::State::drawn)
            continue;
        picture.state = Picture::State::taken;
        // Leaves an empty picture behind, so the list does not keep the image's memory.
        return std::exchange(picture.drawn, Drawn{});
    }
    return std::nullopt;
}

// Without a warm-up object, or when it has nothing ready, the picture is drawn on the calling
// thread. `size` may be null.
QImage ImageWarmUp::answer(ImageWarmUp* warmUp, const QString& providerId, const QString& id,
                           QSize* size, const QSize& requestedSize,
                           Drawn (*draw)(const QString&, const QSize&)) {
    std::optional<Drawn> drawn;
    if (warmUp)
        drawn = warmUp->take(providerId, id, requestedSize);
    if (!drawn)
        drawn = draw(id, requestedSize);
    if (size)
        *size = drawn->size;
    return drawn->image;
}

void ImageWarmUp::finish() {
    std::vector<Picture> requested;
    {
        QMutexLocker lock(&mutex_);
        // Only the first call has an effect.
        if (!recording_)
            return;
        // From here take() returns at once, and a picture still being drawn is discarded when it
        // is done.
        recording_ = false;
        requested = std::move(requested_);
        skipWaitingPictures();
        for (Picture& picture : pictures_) {
            if (picture.state == Picture::State::drawn) {
                picture.state = Picture::State::taken;
                picture.drawn = Drawn{};
            }
        }
        const auto sameRequest = [](const Picture& a, const Picture& b) {
            return a.matches(b.providerId, b.id, b.requestedSize);
        };
        // Order and count matter: a list of A, B against requests B, A is a difference and is
        // written again. The order is worth keeping because drawAll() follows it.
        if (std::equal(requested.begin(), requested.end(), pictures_.begin(), pictures_.end(),
                       sameRequest))
            return;
    }
    QByteArray list;
    for (const Picture& picture : requested) {
        list += picture.providerId.toUtf8() + '\t' + picture.id.toUtf8() + '\t' +
                QByteArray::number(picture.requestedSize.width()) + '\t' +
                QByteArray::number(picture.requestedSize.height()) + '\n';
    }
    // QSaveFile replaces the old list only on commit, so a failed write leaves the previous one in
    // place. The mutex is already free here, so requests do not wait for the disk.
    QSaveFile file(listFile_);
    if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size() || !file.commit())
        qCWarning(lcStartUp) << "could not store the start-up pictures' list in" << listFile_;
}
