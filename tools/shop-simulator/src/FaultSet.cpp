/*
 * Turns a comma-separated fault text into a FaultSet and combines several such sets into one.
 * FaultInjector::resolve parses the request's header and query texts apart, then merges them with
 * the permanent and armed faults. Since merging takes maxima, ORs and the smaller cut, the order
 * of the merges does not change the result.
 */
#include "FaultSet.h"

#include <algorithm>
#include <sstream>

#include "Numbers.h"

namespace {

// Strips blanks and tabs at both ends. Once a first other character is found, a last one exists
// too, so the length below cannot wrap.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// A field left out here would be lost whenever sets are combined, so a new fault needs a line here
// as well as in parse and empty().
void FaultSet::merge(const FaultSet& other) {
    delayMs = std::max(delayMs, other.delayMs);
    http500 = http500 || other.http500;
    wrongTypes = wrongTypes || other.wrongTypes;
    wrongTypeRecord = wrongTypeRecord || other.wrongTypeRecord;
    badRecord = badRecord || other.badRecord;
    deepJsonError = deepJsonError || other.deepJsonError;
    deepJsonPayload = deepJsonPayload || other.deepJsonPayload;
    // An unset cut means no cut, not zero, so it must not take part in the minimum: unset with 200
    // gives 200, 500 with 200 gives 200.
    if (other.cutAfter)
        cutAfter = cutAfter ? std::min(*cutAfter, *other.cutAfter) : other.cutAfter;
    chunked = chunked || other.chunked;
    endless = endless || other.endless;
    dripMs = std::max(dripMs, other.dripMs);
    paceMs = std::max(paceMs, other.paceMs);
    htmlInsteadOfFile = htmlInsteadOfFile || other.htmlInsteadOfFile;
    shortLength = shortLength || other.shortLength;
}

// An empty text gives an empty set, not an error, so a request without faults of its own passes.
// One bad item discards the whole text. A repeated kind overwrites the earlier value:
// "drip:5,drip:3" gives 3, where merging the two would give 5.
std::optional<FaultSet> FaultSet::parse(const std::string& text, std::string& error) {
    FaultSet faults;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        const std::string kind = trimmed(item);
        // Blank items are skipped, so "chunked, ,endless," is accepted.
        if (kind.empty())
            continue;
        if (kind == "http500") {
            faults.http500 = true;
        } else if (kind == "wrong-types") {
            faults.wrongTypes = true;
        } else if (kind == "wrong-type-record") {
            faults.wrongTypeRecord = true;
        } else if (kind == "bad-record") {
            faults.badRecord = true;
        } else if (kind == "deep-json") {
            // Compared as a whole word, so "deep-json:payload" falls through to its own branch.
            // With both set, deliver sends the error answer.
            faults.deepJsonError = true;
        } else if (kind == "deep-json:payload") {
            faults.deepJsonPayload = true;
        } else if (kind == "chunked") {
            faults.chunked = true;
        } else if (kind == "endless") {
            faults.endless = true;
        } else if (kind == "html-instead-of-file") {
            faults.htmlInsteadOfFile = true;
        } else if (kind == "short-length") {
            faults.shortLength = true;
        } else if (kind.rfind("drip:", 0) == 0) {
            // The number starts after the five characters of "drip:". Zero is refused because 0 in
            // the field means no drip.
            if (!parseInteger(kind.substr(5), faults.dripMs) || faults.dripMs < 1 ||
                faults.dripMs > 60000) {
                error = "drip needs milliseconds from 1 to 60000: '" + kind + "'";
                return std::nullopt;
            }
        } else if (kind.rfind("pace:", 0) == 0) {
            if (!parseInteger(kind.substr(5), faults.paceMs) || faults.paceMs < 1 ||
                faults.paceMs > 60000) {
                error = "pace needs milliseconds from 1 to 60000: '" + kind + "'";
                return std::nullopt;
            }
        } else if (kind.rfind("delay:", 0) == 0) {
            if (!parseInteger(kind.substr(6), faults.delayMs) || faults.delayMs < 0 ||
                faults.delayMs > 600000) {
                error = "delay needs milliseconds from 0 to 600000: '" + kind + "'";
                return std::nullopt;
            }
        } else if (kind.rfind("cut:", 0) == 0) {
            // "cut:0" is a real cut: the optional is set, and deliver drops the connection before
            // the first byte of a non-empty body.
            std::uint64_t bytes = 0;
            if (!parseInteger(kind.substr(4), bytes)) {
                error = "cut needs a byte count: '" + kind + "'";
                return std::nullopt;
            }
            faults.cutAfter = bytes;
        } else {
            // The list of known kinds is written by hand and has to follow the branches above.
            error = "unknown fault '" + kind +
                    "' (known: delay:<ms>, http500, wrong-types, wrong-type-record, bad-record, "
                    "deep-json, deep-json:payload, cut:<bytes>, chunked, endless, drip:<ms>, "
                    "pace:<ms>, html-instead-of-file, short-length)";
            return std::nullopt;
        }
    }
    return faults;
}
