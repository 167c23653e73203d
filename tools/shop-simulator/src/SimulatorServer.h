#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "AccountRoutes.h"
#include "AudioRoutes.h"
#include "CatalogueRoutes.h"
#include "ChatRoutes.h"
#include "ControlRoutes.h"
#include "FaultInjector.h"
#include "FileRoutes.h"
#include "IdentityPages.h"
#include "PaymentRoutes.h"
#include "SimulatorOptions.h"
#include "SimulatorState.h"
#include "SiteOrderRoutes.h"
#include "SiteRoutes.h"
#include "SocialSignInRoutes.h"
#include "TestRoutes.h"

// The HTTP server on 127.0.0.1 with all route groups. Start: bind(), then run() until stop().
class SimulatorServer {
public:
    explicit SimulatorServer(SimulatorOptions options);
    ~SimulatorServer();

    // Binds the port, prepares the data folder and generates the shop's data. Gives the bound
    // port, or -1 with error set.
    int bind(std::string& error);
    // Serves until stop() is called (from any thread).
    void run();
    void stop();
    // Removes the data folder when it is a temporary one. Safe to call more than once.
    void cleanUp();

private:
    void installRoutes();
    void logRequest(const httplib::Request& request, const httplib::Response& response);

    SimulatorOptions options_;
    httplib::Server server_;
    FaultInjector faults_;
    std::unique_ptr<SimulatorState> state_;
    std::unique_ptr<Router> router_;
    CatalogueRoutes catalogueRoutes_;
    FileRoutes fileRoutes_;
    ChatRoutes chatRoutes_;
    SiteRoutes siteRoutes_;
    TestRoutes testRoutes_;
    PaymentRoutes paymentRoutes_;
    AudioRoutes audioRoutes_;
    SiteOrderRoutes siteOrderRoutes_;
    AccountRoutes accountRoutes_;
    SocialSignInRoutes socialSignInRoutes_;
    IdentityPages identityPages_;
    std::unique_ptr<ControlRoutes> controlRoutes_;

    std::filesystem::path dataDir_;
    bool temporaryDataDir_ = false;
    std::once_flag cleanUpOnce_;
    std::mutex logMutex_;
};
