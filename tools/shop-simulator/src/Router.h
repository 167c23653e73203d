#pragma once

#include <httplib.h>

#include <functional>
#include <string>

#include "FaultInjector.h"
#include "Reply.h"
#include "RequestContext.h"
#include "SimulatorState.h"

// Registers routes on the HTTP server. Every shop route is recorded in the request log and
// answered through the fault injector; development (control) routes are neither.
// Patterns are regular expressions over the whole decoded path.
class Router {
public:
    using Handler = std::function<Reply(const RequestContext&)>;
    enum class Kind { shop, control };

    Router(httplib::Server& server, SimulatorState& state, FaultInjector& faults)
        : server_(server), state_(state), faults_(faults) {}

    void get(const std::string& pattern, Handler handler, Kind kind = Kind::shop);
    void post(const std::string& pattern, Handler handler, Kind kind = Kind::shop);
    void put(const std::string& pattern, Handler handler, Kind kind = Kind::shop);
    void del(const std::string& pattern, Handler handler, Kind kind = Kind::shop);

    // Answers every request no route took with 404 (recorded like the others). Call last.
    void addFallback();

private:
    httplib::Server::Handler wrap(Handler handler, Kind kind);

    httplib::Server& server_;
    SimulatorState& state_;
    FaultInjector& faults_;
};
