/*
 * Keeps a bounded history of requests as JSON objects. Router::wrap calls add before the handler
 * runs, so a request whose handler fails is recorded too. One mutex guards the entries; add builds
 * its entry before locking, so threads wait only for the insertion. list returns copies, which a
 * later add or clear does not change.
 */
#include "RequestLog.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowerCase(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Cuts at the first question mark and keeps later ones: "/a?x=1?y" gives "x=1?y".
std::string rawQuery(const httplib::Request& request) {
    const auto mark = request.target.find('?');
    return mark == std::string::npos ? "" : request.target.substr(mark + 1);
}

// Percent escapes decoded, '+' kept: shows the query as the client meant it.
std::string decodedQuery(const std::string& raw) {
    return httplib::detail::decode_url(raw, false);
}

// The HTTP library lists the connection's addresses among the headers; no client sent them.
bool isConnectionDetail(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
           name == "LOCAL_PORT";
}

}  // namespace

void RequestLog::add(const httplib::Request& request) {
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    // Lower-case names let tests look headers up in one spelling. A name that occurs twice keeps
    // the last value, whereas the params below keep the first.
    for (const auto& [name, value] : request.headers) {
        if (!isConnectionDetail(name))
            headers[lowerCase(name)] = value;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : request.params) {
        if (!params.contains(name))
            params[name] = value;
    }
    const std::string raw = rawQuery(request);
    nlohmann::ordered_json entry = {{"method", request.method},   {"path", request.path},
                                    {"query", decodedQuery(raw)}, {"raw_query", raw},
                                    {"params", params},           {"headers", headers},
                                    {"body", request.body}};
    // The "form" key exists only for requests with multipart parts; when parts share a name, the
    // last one stays.
    if (!request.files.empty()) {
        nlohmann::ordered_json form = nlohmann::ordered_json::object();
        for (const auto& [name, part] : request.files)
            form[name] = part.content;
        entry["form"] = form;
    }
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
    // Each call adds one entry, so removing one from the front is enough to hold the limit.
    if (entries_.size() > kCapacity)
        entries_.pop_front();
}

nlohmann::ordered_json RequestLog::list(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json result = nlohmann::ordered_json::array();
    for (const auto& entry : entries_) {
        // Searching backwards from position 0 tests the start of the path alone. An empty prefix
        // matches every entry.
        if (entry["path"].get_ref<const std::string&>().rfind(prefix, 0) == 0)
            result.push_back(entry);
    }
    return result;
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}
