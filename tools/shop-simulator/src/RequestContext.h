#pragma once

#include <httplib.h>

#include <string>

#include "SimulatorState.h"

// One request as a route sees it, with the shared state.
class RequestContext {
public:
    RequestContext(const httplib::Request& request, SimulatorState& state)
        : request_(request), state_(state) {}

    const httplib::Request& request() const { return request_; }
    SimulatorState& state() const { return state_; }
    const std::string& baseUrl() const { return state_.baseUrl(); }

    // A query (or form) parameter, "" when absent.
    std::string param(const std::string& name) const { return request_.get_param_value(name); }
    bool hasParam(const std::string& name) const { return request_.has_param(name); }
    // A capture group of the route's pattern (1 = the first group).
    std::string match(std::size_t index) const {
        return index < request_.matches.size() ? request_.matches[index].str() : "";
    }
    // The token of an "authorization: Bearer <token>" header, "" without one.
    std::string bearerToken() const;

private:
    const httplib::Request& request_;
    SimulatorState& state_;
};
