#include "SimulatorServer.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace {

// Each open keep-alive connection holds a worker while idle, and a test process may keep
// several clients' connections open at once.
constexpr int kWorkerThreads = 64;

// The chat service's bot token is a secret: it is never written to the log.
std::string loggedPath(const std::string& path) {
    static const std::regex token(R"(^/chat/bot[^/]*)");
    return std::regex_replace(path, token, "/chat/bot***", std::regex_constants::format_first_only);
}

std::filesystem::path makeTemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "shop-simulator-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

}  // namespace

SimulatorServer::SimulatorServer(SimulatorOptions options) : options_(std::move(options)) {
    server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // Headers and body go out in separate writes; without this each answer waits for the
    // client's delayed acknowledgement.
    server_.set_tcp_nodelay(true);
    server_.set_keep_alive_max_count(1000);
    // The library's default also sets SO_REUSEPORT, which lets a second simulator bind a busy
    // port and share its requests; a busy port must be an error instead.
    server_.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

SimulatorServer::~SimulatorServer() {
    cleanUp();
}

int SimulatorServer::bind(std::string& error) {
    std::string faultError;
    const auto faults = FaultSet::parse(options_.fault, faultError);
    if (!faults) {
        error = "--fault: " + faultError;
        return -1;
    }
    faults_.setPermanent(*faults);

    const int port = options_.port == 0
                         ? server_.bind_to_any_port("127.0.0.1")
                         : (server_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (port < 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(options_.port);
        return -1;
    }
    try {
        if (options_.dataDir.empty()) {
            dataDir_ = makeTemporaryFolder();
            temporaryDataDir_ = true;
        } else {
            dataDir_ = options_.dataDir;
            std::filesystem::create_directories(dataDir_);
        }
    } catch (const std::exception& failure) {
        error = std::string("data folder: ") + failure.what();
        return -1;
    }
    state_ = std::make_unique<SimulatorState>(options_.seed,
                                              "http://127.0.0.1:" + std::to_string(port), dataDir_);
    state_->setNetworkType(options_.network);
    if (!options_.newVersion.empty())
        state_->setAnnouncedVersion(options_.newVersion);
    installRoutes();
    return port;
}

void SimulatorServer::installRoutes() {
    router_ = std::make_unique<Router>(server_, *state_, faults_);
    controlRoutes_ = std::make_unique<ControlRoutes>(faults_);
    controlRoutes_->install(*router_);
    catalogueRoutes_.install(*router_);
    fileRoutes_.install(*router_);
    chatRoutes_.install(*router_);
    siteRoutes_.install(*router_);
    testRoutes_.install(*router_);
    paymentRoutes_.install(*router_);
    audioRoutes_.install(*router_);
    siteOrderRoutes_.install(*router_);
    accountRoutes_.install(*router_);
    socialSignInRoutes_.install(*router_);
    identityPages_.install(*router_);
    router_->addFallback();
    server_.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        logRequest(request, response);
    });
}

void SimulatorServer::logRequest(const httplib::Request& request,
                                 const httplib::Response& response) {
    std::lock_guard lock(logMutex_);
    std::fprintf(stderr, "%s %s %d\n", request.method.c_str(), loggedPath(request.path).c_str(),
                 response.status);
}

void SimulatorServer::run() {
    server_.listen_after_bind();
}

void SimulatorServer::stop() {
    server_.stop();
}

void SimulatorServer::cleanUp() {
    std::call_once(cleanUpOnce_, [this] {
        if (!temporaryDataDir_)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    });
}
