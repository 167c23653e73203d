#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The faults that apply to one answer. Written as text: comma-separated kinds, e.g.
// "delay:200,chunked". Kinds: delay:<ms>, http500, wrong-types, wrong-type-record,
// bad-record, deep-json, deep-json:payload, cut:<bytes>, chunked, endless, drip:<ms>, pace:<ms>,
// html-instead-of-file, short-length.
struct FaultSet {
    // How deep the deep-json faults nest: far beyond what a recursive reader survives.
    static constexpr int kDeepJsonLevels = 300000;

    int delayMs = 0;
    bool http500 = false;
    bool wrongTypes = false;
    bool wrongTypeRecord = false;  // only the last element of the answer's "items" list
    bool badRecord = false;        // a wrong-typed copy of a record put amid the "items" list
    bool deepJsonError = false;    // a 400 answer of arrays nested kDeepJsonLevels deep
    bool deepJsonPayload = false;  // the same nesting as the answer's "payload" (or "items")
    std::optional<std::uint64_t> cutAfter;  // close the connection after this many body bytes
    bool chunked = false;
    bool endless = false;            // a chunked body of blanks that never ends
    int dripMs = 0;                  // the body one byte at a time, each after this pause
    int paceMs = 0;                  // the body in its usual pieces, each after this pause
    bool htmlInsteadOfFile = false;  // a 200 HTML page (a captive portal's) in place of the answer
    bool shortLength = false;        // the whole length announced, half the body sent, then closed

    bool empty() const {
        return delayMs == 0 && !http500 && !wrongTypes && !wrongTypeRecord && !cutAfter &&
               !chunked && !endless && dripMs == 0 && paceMs == 0 && !badRecord && !deepJsonError &&
               !deepJsonPayload && !htmlInsteadOfFile && !shortLength;
    }
    // Adds other's faults; the longer delay, drip or pace and the earlier cut win.
    void merge(const FaultSet& other);

    // Parses a fault text; on bad input gives nothing and sets error.
    static std::optional<FaultSet> parse(const std::string& text, std::string& error);
};
