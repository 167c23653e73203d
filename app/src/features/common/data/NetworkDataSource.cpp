#include "features/common/data/NetworkDataSource.h"

namespace {

// The decoded answer as text: a JSON string by its value, anything else as written.
QString answerOf(const nlohmann::ordered_json& answer) {
    return QString::fromStdString(answer.is_string() ? answer.get<std::string>() : answer.dump());
}

}  // namespace

QCoro::Task<Either<Failure, NetworkType>> NetworkDataSource::checkIsTasIx() {
    const QString address = api_.config().siteBaseUrl + QStringLiteral("/newapi/site/checkme");
    const auto result = co_await api_.get(address, false);
    if (result.isLeft())
        co_return Left(result.left());
    const QString answer = answerOf(result.right());
    for (const NetworkType type : {NetworkType::tasIx, NetworkType::aws}) {
        if (answer == answerText(type))
            co_return Right(type);
    }
    co_return Right(NetworkType::aws);
}
