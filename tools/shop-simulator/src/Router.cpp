/*
 * Puts a common path around route handlers before they reach the HTTP server. A shop request is
 * logged and its faults resolved; then come the delay, the handler and the delivery. Control
 * routes skip the first two steps and run with a default FaultSet. The wrapped handlers capture
 * this Router, so it must live as long as the server may call them.
 */
#include "Router.h"

#include <chrono>
#include <thread>

void Router::get(const std::string& pattern, Handler handler, Kind kind) {
    server_.Get(pattern, wrap(std::move(handler), kind));
}

void Router::post(const std::string& pattern, Handler handler, Kind kind) {
    server_.Post(pattern, wrap(std::move(handler), kind));
}

void Router::put(const std::string& pattern, Handler handler, Kind kind) {
    server_.Put(pattern, wrap(std::move(handler), kind));
}

void Router::del(const std::string& pattern, Handler handler, Kind kind) {
    server_.Delete(pattern, wrap(std::move(handler), kind));
}

// The server tries patterns in the order they were registered, so ".*" would hide any route added
// after it for the same method.
void Router::addFallback() {
    const auto notFound = [](const RequestContext& context) {
        const std::string& path = context.request().path;
        if (path.rfind("/api/", 0) == 0)
            return Reply::apiError(404, "Not Found");
        return Reply::html("<html><body><h1>404 Not Found</h1></body></html>", 404);
    };
    get(".*", notFound);
    post(".*", notFound);
    put(".*", notFound);
    del(".*", notFound);
}

httplib::Server::Handler Router::wrap(Handler handler, Kind kind) {
    return [this, handler = std::move(handler), kind](const httplib::Request& request,
                                                      httplib::Response& response) {
        FaultSet faults;
        if (kind == Kind::shop) {
            // Logged before the faults are resolved, so a request refused for a bad fault text
            // appears in the log as well.
            state_.requests().add(request);
            std::string error;
            const auto resolved = faults_.resolve(request, error);
            if (!resolved) {
                FaultInjector::deliver(Reply::content(error + "\n", "text/plain", 400), {},
                                       response);
                return;
            }
            faults = *resolved;
        }
        // Blocks the thread serving this request.
        if (faults.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(faults.delayMs));
        Reply reply;
        try {
            reply = handler(RequestContext(request, state_));
        } catch (const std::exception& error) {
            // The failure becomes an ordinary reply, so the resolved faults apply to it too.
            reply = Reply::apiError(500, error.what());
        }
        FaultInjector::deliver(std::move(reply), faults, response);
    };
}
