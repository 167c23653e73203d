#pragma once

#include <map>
#include <mutex>
#include <string>

#include "Router.h"

// The two file servers (TAS-IX and internet) under /files/tasix and /files/aws; both serve
// the same files:
//   /files/<net>/books/<id>.db            an e-book's content database
//   /files/<net>/audio/<audiobook>/<file> an audiobook track (WAV)
//   /files/<net>/images/cover-<id>.png, author-<id>.png (?size=thumb for the small one)
//   /files/<net>/test/bytes?size=N[&chunked=1]  N patterned bytes, streamed
class FileRoutes {
public:
    void install(Router& router);

private:
    Reply book(const RequestContext& context);
    Reply audio(const RequestContext& context);
    Reply image(const RequestContext& context);
    static Reply bytes(const RequestContext& context);

    std::mutex imagesMutex_;
    std::map<std::string, std::string> images_;  // generated PNGs by path and size
};
