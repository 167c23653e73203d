#include "features/authors/data/AuthorDataSource.h"

#include <exception>

#include "core/data/ApiService.h"
#include "features/books/data/JsonField.h"
#include "features/books/data/RecordFormatError.h"

QCoro::Task<Either<ServerFailure, QList<AuthorModel>>> AuthorDataSource::getAuthors() {
    const auto answer = co_await api_.get(kAuthorsPath);
    if (answer.isLeft())
        co_return Left(answer.left());
    try {
        const auto& map = JsonField::object(answer.right(), "author answer");
        const auto* items = JsonField::list(map, "items", "author answer");
        if (!items)
            throw RecordFormatError(QStringLiteral("author answer: \"items\" is missing"));
        QList<AuthorModel> authors;
        for (const auto& item : *items)
            authors.append(AuthorModel::fromMap(item));
        co_return Right(std::move(authors));
    } catch (const std::exception& error) {
        const ServerFailure failure = ServerFailure::fromException(error);
        api_.logRejectedAnswer("GET", kAuthorsPath, failure);
        co_return Left(failure);
    }
}
