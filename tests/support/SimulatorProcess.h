#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <nlohmann/json.hpp>

class QNetworkAccessManager;
class QProcess;

// The shop simulator as a child process on an ephemeral loopback port, with blocking helpers
// for its development endpoints. A simulator that cannot be started (missing program, no
// "listening on" line within 10 s) fails the current test with a message saying why; its
// addresses then point at a closed port, so requests fail fast.
//
// Set EBOOK_SIMULATOR_VERBOSE=1 to see the simulator's request log on stderr.
class SimulatorProcess {
public:
    // The simulator shared by all tests of this process, started on first use, stopped at exit.
    static SimulatorProcess& shared();
    // A private simulator, e.g. started with "--fault" or "--network tasix".
    explicit SimulatorProcess(QStringList extraArgs = {});
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    bool isRunning() const;
    QString baseUrl() const;      // http://127.0.0.1:PORT
    QString apiBaseUrl() const;   // baseUrl + "/api"
    QString siteBaseUrl() const;  // baseUrl + "/site"
    QString chatBaseUrl() const;  // baseUrl + "/chat"

    // Development endpoints. Each blocks (spinning the event loop) until the answer is in, and
    // fails the test when the simulator refuses the call.
    nlohmann::ordered_json chatMessages();
    void clearChatMessages();
    // Recorded requests, oldest first; each {"method","path","query","raw_query","params",
    // "headers" (lower-case names),"body"}. prefix filters by path.
    nlohmann::ordered_json requests(const QString& prefix = {});
    void clearRequests();
    // Faults for the next `count` requests whose path starts with prefix (-1: until cleared).
    void armFault(const QString& prefix, const QString& fault, int count = 1);
    // The count that makes a cut connection fail one transfer for sure: when a reused
    // connection closes before the client has read any of the answer (a reset can discard
    // what had arrived), Qt sends the request again, up to three more times, and an
    // unarmed retry would receive the whole body.
    static constexpr int kOneTransfer = 4;
    void clearFaults();
    void setNetwork(const QString& type);  // "tasix" or "internet"

    // GET of a path on the simulator ("/site/version.json") or of a whole address. Gives the
    // body; status receives the HTTP status (0 when there was no answer).
    QByteArray getBlocking(const QString& pathOrUrl, int* status = nullptr);

    // A whole answer of a GET, for tests that look at headers or broken transfers.
    struct Answer {
        int status = 0;  // 0 when no answer came
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;  // names as sent
        bool complete = false;  // false when the connection broke off or timed out
        QByteArray header(const QByteArray& name) const;
    };
    Answer fetch(const QString& pathOrUrl,
                 const QList<QPair<QByteArray, QByteArray>>& headers = {});

private:
    bool start(const QStringList& args);
    void stop();
    Answer send(const QByteArray& verb, const QString& pathOrUrl, const QByteArray& body,
                const QList<QPair<QByteArray, QByteArray>>& headers = {});
    nlohmann::ordered_json control(const QByteArray& verb, const QString& path,
                                   const nlohmann::ordered_json& body = nullptr);

    std::unique_ptr<QProcess> process_;
    std::unique_ptr<QNetworkAccessManager> network_;
    QString baseUrl_ = QStringLiteral("http://127.0.0.1:1");
    QString error_;
};
