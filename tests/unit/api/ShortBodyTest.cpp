#include <gtest/gtest.h>

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "ApiTestSupport.h"
#include "AsyncTest.h"
#include "TempFolder.h"
#include "core/data/ApiService.h"

namespace short_body_test {

using namespace api_test;

namespace {

// A reply the way Qt sometimes ends a transfer whose connection closed early: status 200, the
// announced length, fewer bytes, and no error at all. Whether a real socket ends like that
// depends on timing, so it is scripted here.
class ShortReply : public QNetworkReply {
public:
    ShortReply(const QNetworkRequest& request, QByteArray body, qint64 announced, QObject* parent)
        : QNetworkReply(parent), body_(std::move(body)) {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setRawHeader("Content-Length", QByteArray::number(announced));
        setHeader(QNetworkRequest::ContentLengthHeader, announced);
        QTimer::singleShot(0, this, [this, announced] {
            emit metaDataChanged();
            emit downloadProgress(body_.size(), announced);
            emit readyRead();
            setFinished(true);
            emit finished();
        });
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return body_.size() - offset_ + QNetworkReply::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 length = std::min(maxSize, body_.size() - offset_);
        if (length <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, body_.constData() + offset_, static_cast<size_t>(length));
        offset_ += length;
        return length;
    }

private:
    QByteArray body_;
    qint64 offset_ = 0;
};

// Every request gets a short reply with this body and announced length.
class ShortReplies : public QNetworkAccessManager {
public:
    QByteArray body;
    qint64 announced = 0;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override {
        return new ShortReply(request, body, announced, this);
    }
};

}  // namespace

TEST(ShortBody, ABodyShorterThanAnnouncedFailsEvenWhenQtReportsNoError) {
    resetSimulatorAndLanguage();
    ShortReplies network;
    ApiService api(simulatorConfig(), [] { return QString(); });
    api.setNetworkAccessManager(&network);
    TempFolder folder;
    const QString kept = folder.write("7.db", "the earlier, whole file");
    const ServerFailure broken{0, trKey("toast.no_internet")};

    // "{}" is whole JSON; only the announced length shows that more was coming.
    network.body = "{}";
    network.announced = 4096;
    const auto json = await(api.get("/v2/media"));
    ASSERT_TRUE(json.isLeft());
    EXPECT_EQ(json.left(), broken);

    network.body = QByteArray(1000, 'b');
    network.announced = 5000;
    const auto bytes = await(api.download("http://127.0.0.1:1/cover.png"));
    ASSERT_TRUE(bytes.isLeft());
    EXPECT_EQ(bytes.left().statusCode, 0);
    const auto streamed = await(api.downloadStream("http://127.0.0.1:1/7.db", {}, kept));
    ASSERT_TRUE(streamed.isLeft());
    EXPECT_EQ(streamed.left(), broken);
    EXPECT_EQ(folder.read("7.db"), "the earlier, whole file");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"7.db"});

    // The same script with the whole body is a success: the check is the length, not the script.
    network.body = QByteArray(5000, 'b');
    const auto whole = await(api.downloadStream("http://127.0.0.1:1/7.db", {}, kept));
    ASSERT_TRUE(whole.isRight()) << whole.left().message.toStdString();
    EXPECT_EQ(folder.read("7.db"), QByteArray(5000, 'b'));
}

}  // namespace short_body_test
