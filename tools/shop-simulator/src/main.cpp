// shop-simulator: a local stand-in for the shop's API server, web site, file servers and chat
// service. Prints "listening on http://127.0.0.1:PORT" as its first line, logs one line per
// request to stderr, and stops on SIGTERM or SIGINT.

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "SimulatorServer.h"

namespace {

// Idle keep-alive connections hold the server's workers until the client closes them or the
// keep-alive time runs out; after a stop request the process waits for them only this long.
constexpr auto kStopGrace = std::chrono::milliseconds(250);

std::mutex doneMutex;
std::condition_variable doneSignal;
bool served = false;

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options =
        SimulatorOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    // The signals are taken by one waiting thread, never by the server's workers.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    SimulatorServer server(*options);
    const int port = server.bind(error);
    if (port < 0) {
        std::fprintf(stderr, "shop-simulator: %s\n", error.c_str());
        return 1;
    }

    std::thread signalWaiter([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
        std::unique_lock lock(doneMutex);
        if (!doneSignal.wait_for(lock, kStopGrace, [] { return served; })) {
            server.cleanUp();
            std::_Exit(0);
        }
    });

    std::printf("listening on http://127.0.0.1:%d\n", port);
    std::fflush(stdout);
    server.run();

    {
        std::lock_guard lock(doneMutex);
        served = true;
    }
    doneSignal.notify_all();
    pthread_kill(signalWaiter.native_handle(), SIGTERM);  // wakes the waiter if no signal came
    signalWaiter.join();
    server.cleanUp();
    return 0;
}
