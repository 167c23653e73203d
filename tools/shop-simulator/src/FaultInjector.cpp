#include "FaultInjector.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;

const char* kInternalErrorPage =
    "<html><body><h1>500 Internal Server Error</h1>"
    "<p>The server met an unexpected condition.</p></body></html>";

// What a captive portal (a hotel's or a café's network) answers in place of any address.
const char* kCaptivePortalPage =
    "<!DOCTYPE html><html><head><title>Wi-Fi</title></head><body>"
    "<h1>Welcome to the free Wi-Fi</h1><p>Accept the terms of use to go on.</p>"
    "<form method=\"post\" action=\"/accept\"><button>Accept</button></form></body></html>";

// Numbers become texts, texts become numbers (their value when they hold one, else their
// length), booleans become texts; the shape stays.
nlohmann::ordered_json withWrongTypes(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        nlohmann::ordered_json result = nlohmann::ordered_json::object();
        for (const auto& [key, item] : value.items())
            result[key] = withWrongTypes(item);
        return result;
    }
    if (value.is_array()) {
        nlohmann::ordered_json result = nlohmann::ordered_json::array();
        for (const auto& item : value)
            result.push_back(withWrongTypes(item));
        return result;
    }
    if (value.is_number() || value.is_boolean())
        return value.dump();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        try {
            std::size_t used = 0;
            const long long number = std::stoll(text, &used);
            if (used == text.size())
                return number;
        } catch (const std::exception&) {
        }
        return static_cast<long long>(text.size());
    }
    return value;
}

// One bad record in an otherwise good list: the last element of "items" gets wrong types.
void spoilLastItem(nlohmann::ordered_json& answer) {
    if (!answer.is_object())
        return;
    const auto items = answer.find("items");
    if (items != answer.end() && items->is_array() && !items->empty())
        items->back() = withWrongTypes(items->back());
}

// One bad record among good ones: a wrong-typed copy of the middle element of "items" is put
// before it, so every good record is still there.
void insertBadRecord(nlohmann::ordered_json& answer) {
    if (!answer.is_object())
        return;
    const auto items = answer.find("items");
    if (items == answer.end() || !items->is_array() || items->empty())
        return;
    const std::size_t middle = items->size() / 2;
    const nlohmann::ordered_json bad = withWrongTypes((*items)[middle]);
    items->insert(items->begin() + static_cast<std::ptrdiff_t>(middle), bad);
}

// Arrays nested kDeepJsonLevels deep, as text: building them as a value would itself recurse.
const std::string& deepJsonText() {
    static const std::string text =
        std::string(FaultSet::kDeepJsonLevels, '[') + std::string(FaultSet::kDeepJsonLevels, ']');
    return text;
}

// The answer with its "payload" member (else its "items", else a new "payload") replaced by
// the deep nesting; an answer that is no object becomes {"payload": <deep nesting>}.
std::string withDeepPayload(nlohmann::ordered_json answer) {
    static const std::string marker = "deep-json-marker-5c1f";
    if (!answer.is_object())
        answer = nlohmann::ordered_json::object();
    const char* member =
        answer.contains("payload") || !answer.contains("items") ? "payload" : "items";
    answer[member] = marker;
    std::string body = answer.dump();
    body.replace(body.find('"' + marker + '"'), marker.size() + 2, deepJsonText());
    return body;
}

Reply::Reader readerOf(std::string body) {
    auto shared = std::make_shared<const std::string>(std::move(body));
    return [shared](std::uint64_t offset, std::size_t maxLength) {
        return offset >= shared->size() ? std::string() : shared->substr(offset, maxLength);
    };
}

}  // namespace

void FaultInjector::setPermanent(const FaultSet& faults) {
    std::lock_guard lock(mutex_);
    permanent_ = faults;
}

void FaultInjector::arm(const std::string& prefix, const FaultSet& faults, int count) {
    std::lock_guard lock(mutex_);
    armed_.push_back({prefix, faults, count});
}

void FaultInjector::clear() {
    std::lock_guard lock(mutex_);
    armed_.clear();
}

std::optional<FaultSet> FaultInjector::resolve(const httplib::Request& request,
                                               std::string& error) {
    FaultSet faults;
    for (const std::string& own :
         {request.get_header_value("X-Sim-Fault"), request.get_param_value("sim_fault")}) {
        const auto parsed = FaultSet::parse(own, error);
        if (!parsed)
            return std::nullopt;
        faults.merge(*parsed);
    }
    std::lock_guard lock(mutex_);
    faults.merge(permanent_);
    for (Armed& armed : armed_) {
        if (armed.remaining == 0 || request.path.rfind(armed.prefix, 0) != 0)
            continue;
        faults.merge(armed.faults);
        if (armed.remaining > 0)
            --armed.remaining;
    }
    std::erase_if(armed_, [](const Armed& armed) { return armed.remaining == 0; });
    return faults;
}

void FaultInjector::deliver(Reply reply, const FaultSet& faults, httplib::Response& response) {
    if (faults.http500)
        reply = Reply::html(kInternalErrorPage, 500);
    if (faults.htmlInsteadOfFile)
        reply = Reply::html(kCaptivePortalPage, 200);
    if (faults.deepJsonError)
        reply = Reply::content(deepJsonText(), Reply::kJsonType, 400);
    // The deep answer is left alone: reading it back here would build the nesting as a value.
    const bool reshaped =
        faults.wrongTypes || faults.wrongTypeRecord || faults.badRecord || faults.deepJsonPayload;
    if (reshaped && !faults.deepJsonError && reply.isJson() && !reply.isStreamed()) {
        auto parsed = nlohmann::ordered_json::parse(reply.body, nullptr, false);
        if (!parsed.is_discarded()) {
            if (faults.badRecord)
                insertBadRecord(parsed);
            if (faults.wrongTypeRecord)
                spoilLastItem(parsed);
            if (faults.wrongTypes)
                parsed = withWrongTypes(parsed);
            reply.body =
                faults.deepJsonPayload ? withDeepPayload(std::move(parsed)) : parsed.dump();
        }
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);

    if (faults.endless) {
        // Blanks are valid around JSON, so only the size or the clock can end this answer.
        // Writing fails once the client has gone, which ends the provider.
        response.set_chunked_content_provider(reply.contentType,
                                              [](std::size_t, httplib::DataSink& sink) {
                                                  static const std::string blanks(kPieceBytes, ' ');
                                                  return sink.write(blanks.data(), blanks.size());
                                              });
        return;
    }

    const bool chunked = faults.chunked || reply.chunked;
    const bool streamed = reply.isStreamed() || faults.cutAfter || faults.shortLength || chunked ||
                          faults.dripMs > 0 || faults.paceMs > 0;
    if (!streamed || (!chunked && reply.size == 0 && reply.body.empty())) {
        response.set_content(reply.body, reply.contentType);
        return;
    }
    const std::uint64_t size = reply.isStreamed() ? reply.size : reply.body.size();
    const Reply::Reader reader =
        reply.isStreamed() ? reply.reader : readerOf(std::move(reply.body));
    std::optional<std::uint64_t> cut = faults.cutAfter;
    if (faults.shortLength)
        cut = std::min(cut.value_or(size), size / 2);
    const int dripMs = faults.dripMs;
    const int paceMs = faults.paceMs;
    // Returning false from a provider makes the server drop the connection at once.
    auto writePiece = [reader, cut, dripMs, paceMs](std::uint64_t offset, std::uint64_t left,
                                                    httplib::DataSink& sink) {
        if (cut && offset >= *cut)
            return false;
        std::uint64_t length = std::min<std::uint64_t>(left, kPieceBytes);
        if (dripMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(dripMs));
            length = 1;
        } else if (paceMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(paceMs));
        }
        if (cut)
            length = std::min(length, *cut - offset);
        const std::string piece = reader(offset, static_cast<std::size_t>(length));
        return !piece.empty() && sink.write(piece.data(), piece.size());
    };
    if (chunked) {
        response.set_chunked_content_provider(
            reply.contentType,
            [writePiece, size, cut](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= size && !(cut && offset >= *cut)) {
                    sink.done();
                    return true;
                }
                return writePiece(offset, size - offset, sink);
            });
    } else {
        response.set_content_provider(
            static_cast<std::size_t>(size), reply.contentType,
            [writePiece](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return writePiece(offset, length, sink);
            });
    }
}
