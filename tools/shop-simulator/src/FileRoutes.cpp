/*
 * Answers the file addresses from three kinds of source: book databases streamed from disk, tracks
 * and pictures generated in memory, and test bytes computed from their offset. The handlers take
 * ids from the route's captures, check them against the catalogue and answer 404 for unknown ones.
 * Generated pictures are kept in a map shared between requests, guarded by a mutex.
 */
#include "FileRoutes.h"

#include <cstdio>
#include <memory>

#include "ImageFactory.h"
#include "Numbers.h"
#include "WavGenerator.h"

namespace {

// The group does not capture, so match(1) is the first group of the route's own part, not the
// network.
const char* kNetwork = "/files/(?:tasix|aws)";
constexpr std::uint64_t kMaxTestBytes = 1ULL << 36;  // 64 GiB

Reply notFound() {
    return Reply::html("<html><body><h1>404 Not Found</h1></body></html>", 404);
}

// Streams a file from disk piece by piece; the file stays open while the answer is written.
Reply fileReply(const std::filesystem::path& path, const std::string& contentType) {
    // The reader below holds a share of this pointer, so the file closes when the last copy of the
    // reader goes. A shared_ptr runs its deleter for a null pointer too, hence the check in it.
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "rb"), [](std::FILE* f) {
        if (f)
            std::fclose(f);
    });
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    const auto size = std::filesystem::file_size(path);
    return Reply::streamed(size, contentType, [file](std::uint64_t offset, std::size_t maxLength) {
        std::string piece(maxLength, '\0');
        // Seeking on each call makes a piece depend on its offset alone. An empty piece tells
        // deliver that reading failed, and it drops the connection.
        if (fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) != 0)
            return std::string();
        // A short read shrinks the piece to the bytes really read, so no zero padding is sent.
        piece.resize(std::fread(piece.data(), 1, maxLength, file.get()));
        return piece;
    });
}

}  // namespace

// The first three handlers capture this, so the object must outlive the router's use of them.
void FileRoutes::install(Router& router) {
    const std::string network = kNetwork;
    router.get(network + R"(/books/(\d+)\.db)",
               [this](const RequestContext& c) { return book(c); });
    router.get(network + R"(/audio/(\d+)/([^/]+))",
               [this](const RequestContext& c) { return audio(c); });
    router.get(network + R"(/images/(cover|author)-(\d+)\.png)",
               [this](const RequestContext& c) { return image(c); });
    router.get(network + "/test/bytes", bytes);
}

Reply FileRoutes::book(const RequestContext& context) {
    std::int64_t id = 0;
    // If the digits cannot be parsed, the lookup is skipped and the null item leads to the 404
    // below.
    const MediaItem* item =
        parseInteger(context.match(1), id) ? context.state().catalogue().find(id) : nullptr;
    if (!item || item->mtype != "book")
        return notFound();
    return fileReply(context.state().bookFile(*item), "application/octet-stream");
}

Reply FileRoutes::audio(const RequestContext& context) {
    std::int64_t id = 0;
    const AudioTrack* track = parseInteger(context.match(1), id)
                                  ? context.state().catalogue().findTrack(id, context.match(2))
                                  : nullptr;
    if (!track)
        return notFound();
    // The track is generated anew for each request and held whole in memory, unlike a book.
    return Reply::content(WavGenerator::track(context.state().seed(), *track), "audio/wav");
}

Reply FileRoutes::image(const RequestContext& context) {
    const bool cover = context.match(1) == "cover";
    std::int64_t id = 0;
    if (!parseInteger(context.match(2), id))
        return notFound();
    const bool thumbnail = context.param("size") == "thumb";
    const auto& catalogue = context.state().catalogue();
    // Author ids run from 1 to the number of authors: with 40 authors, 40 passes while 0 and 41
    // give 404. Checking before the cache keeps unknown ids out of the map.
    if (cover ? !catalogue.find(id)
              : (id < 1 || id > static_cast<std::int64_t>(catalogue.authors().size()))) {
        return notFound();
    }
    // The path includes the network, so one picture is stored once per network and size. Other
    // query parameters do not affect the key.
    const std::string key = context.request().path + (thumbnail ? "?thumb" : "");
    {
        // The lock ends with this block, so drawing does not hold up other requests. Two requests
        // may therefore draw the same picture, and the later one overwrites the entry.
        std::lock_guard lock(imagesMutex_);
        if (const auto found = images_.find(key); found != images_.end()) {
            return Reply::content(found->second, "image/png");
        }
    }
    const std::uint64_t seed = context.state().seed();
    std::string png = cover ? ImageFactory::cover(seed, id, thumbnail)
                            : ImageFactory::authorPhoto(seed, id, thumbnail);
    std::lock_guard lock(imagesMutex_);
    images_[key] = png;
    return Reply::content(std::move(png), "image/png");
}

// Byte i of the body is i mod 251: a pattern that never lines up with buffer sizes, so a
// lost or repeated piece shows.
Reply FileRoutes::bytes(const RequestContext& context) {
    std::uint64_t size = 0;
    if (!parseInteger(context.param("size"), size) || size > kMaxTestBytes) {
        return Reply::content("size must be a byte count up to 2^36\n", "text/plain", 400);
    }
    Reply reply = Reply::streamed(size, "application/octet-stream",
                                  [](std::uint64_t offset, std::size_t maxLength) {
                                      std::string piece(maxLength, '\0');
                                      for (std::size_t i = 0; i < maxLength; ++i) {
                                          // Taken from the offset in the whole body, not in the
                                          // piece: a piece starting at 65536 begins with 25, since
                                          // 65536 = 261 * 251 + 25. The reader does not know the
                                          // total size; deliver limits the length it asks for.
                                          piece[i] = static_cast<char>((offset + i) % 251);
                                      }
                                      return piece;
                                  });
    // Makes deliver send the body in chunks, without announcing its length.
    reply.chunked = context.param("chunked") == "1";
    return reply;
}
