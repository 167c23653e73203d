#pragma once

#include <cstdint>
#include <string>

#include "Catalogue.h"

// Builds the shop's catalogue from a seed: the same seed always gives the same data. The
// addresses of covers, photos and tracks point at the simulator itself (baseUrl).
class CatalogueGenerator {
public:
    static constexpr std::int64_t kMediaCount = 360;
    // Authors 1 to kAuthorCount write the titles; one more author has no photo and no titles.
    static constexpr std::int64_t kAuthorCount = 40;
    static constexpr std::int64_t kNewAuthorId = kAuthorCount + 1;

    static Catalogue generate(std::uint64_t seed, const std::string& baseUrl);
};
