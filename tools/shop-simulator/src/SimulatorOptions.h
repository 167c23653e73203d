#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of shop-simulator.
struct SimulatorOptions {
    int port = 0;  // 0 picks any free port
    std::uint64_t seed = 1;
    std::string fault;                 // faults applied to every request, "" for none
    std::string network = "internet";  // the network check answer: "tasix" or "internet"
    std::string dataDir;               // "" = a temporary folder removed on exit
    std::string newVersion;            // the version the version file announces, "" = current

    // Parses the arguments (without the program name). On bad input gives nothing and sets
    // error to a message naming the offending argument.
    static std::optional<SimulatorOptions> parse(const std::vector<std::string>& args,
                                                 std::string& error);
    static std::string usage();
};
