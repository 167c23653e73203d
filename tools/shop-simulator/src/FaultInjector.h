#pragma once

#include <httplib.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "FaultSet.h"
#include "Reply.h"

// Decides which faults hit a request and writes the answer with them. Faults come from the
// command line (every request), from faults armed for a path prefix (the next `count`
// requests, -1 = until cleared), and from the request itself (header X-Sim-Fault or query
// parameter sim_fault); all that apply are combined.
class FaultInjector {
public:
    void setPermanent(const FaultSet& faults);
    void arm(const std::string& prefix, const FaultSet& faults, int count);
    void clear();

    // The faults for this request, using up one count of every matching armed fault.
    // Nothing (and error set) when the request's own fault text is bad.
    std::optional<FaultSet> resolve(const httplib::Request& request, std::string& error);

    // Writes the reply into the response with the faults applied. A delay is the caller's.
    static void deliver(Reply reply, const FaultSet& faults, httplib::Response& response);

private:
    struct Armed {
        std::string prefix;
        FaultSet faults;
        int remaining;
    };

    std::mutex mutex_;
    FaultSet permanent_;
    std::vector<Armed> armed_;
};
