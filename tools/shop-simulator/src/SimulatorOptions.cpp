/*
 * Reads the command line into a SimulatorOptions, stopping at the first bad argument. Apart from
 * help, each option takes the argument after it as its value, and a repeated option keeps the last
 * one. The fault text is only stored here; SimulatorServer::bind parses it.
 */
#include "SimulatorOptions.h"

#include "Numbers.h"

std::optional<SimulatorOptions> SimulatorOptions::parse(const std::vector<std::string>& args,
                                                        std::string& error) {
    SimulatorOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Help uses the same path as a failure: no options, with the usage text in error.
        if (name == "--help" || name == "-h") {
            error = usage();
            return std::nullopt;
        }
        // Comes before the name is looked at, so an unknown option at the very end is reported as
        // missing its value.
        if (i + 1 >= args.size()) {
            error = "missing value after " + name;
            return std::nullopt;
        }
        // Steps over the value, whatever it looks like: "--port --seed" fails because "--seed" is
        // not a number.
        const std::string& value = args[++i];
        if (name == "--port") {
            // The port is a signed int, so "-1" parses and only the range check refuses it.
            if (!parseInteger(value, options.port) || options.port < 0 || options.port > 65535) {
                error = "--port needs a number from 0 to 65535, not '" + value + "'";
                return std::nullopt;
            }
        } else if (name == "--seed") {
            // The seed is unsigned, so parseInteger itself refuses a minus sign and values beyond
            // 64 bits.
            if (!parseInteger(value, options.seed)) {
                error = "--seed needs a non-negative integer, not '" + value + "'";
                return std::nullopt;
            }
        } else if (name == "--fault") {
            options.fault = value;
        } else if (name == "--network") {
            if (value != "tasix" && value != "internet") {
                error = "--network is tasix or internet, not '" + value + "'";
                return std::nullopt;
            }
            options.network = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--new-version") {
            options.newVersion = value;
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
    }
    return options;
}

std::string SimulatorOptions::usage() {
    return "usage: shop-simulator --port N [--seed S] [--fault SPEC] [--network tasix|internet]\n"
           "                      [--data-dir DIR] [--new-version X.Y.Z]\n"
           "  SPEC: comma-separated faults: delay:<ms>, http500, wrong-types, cut:<bytes>, "
           "chunked";
}
