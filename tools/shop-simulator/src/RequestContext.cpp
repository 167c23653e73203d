/*
 * Takes the token out of the Authorization header, matching the scheme name in upper or lower
 * case.
 */
#include "RequestContext.h"

#include <cctype>

std::string RequestContext::bearerToken() const {
    const std::string header = request_.get_header_value("Authorization");
    const std::string scheme = "Bearer ";
    // A scheme with nothing after it counts as no token; the check also keeps the loop's index
    // inside the header.
    if (header.size() <= scheme.size())
        return "";
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(header[i])) !=
            std::tolower(static_cast<unsigned char>(scheme[i]))) {
            return "";
        }
    }
    return header.substr(scheme.size());
}
