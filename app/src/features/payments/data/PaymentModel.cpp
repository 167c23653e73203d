/*
 * Converts an order between its JSON form and the in-memory record. The two directions are not
 * mirror images: fromMap passes each element of "media" to BookModel as it stands, while toMap
 * writes each title as a string that itself holds JSON text.
 */
#include "features/payments/data/PaymentModel.h"

#include "features/books/data/BookModel.h"
#include "features/books/data/JsonField.h"
#include "features/books/data/RecordFormatError.h"

namespace {
constexpr const char* kOrderRecord = "order";
}

PaymentModel PaymentModel::fromMap(const nlohmann::ordered_json& value) {
    const auto& map = JsonField::object(value, kOrderRecord);
    const auto* media = JsonField::list(map, "media", kOrderRecord);
    // An order without its title list is rejected as a whole, not kept with an empty one.
    if (!media)
        throw RecordFormatError(QStringLiteral("order: \"media\" is missing"));
    PaymentModel payment;
    payment.entered = JsonField::textOr(map, "entered", kOrderRecord);
    // The fallback of -1 equals the default of orderId in the entity.
    payment.orderId = JsonField::integerOr(map, "order_id", kOrderRecord, -1);
    payment.paysys = JsonField::textOr(map, "paysys", kOrderRecord);
    payment.transactionId = JsonField::textOr(map, "transaction_id", kOrderRecord);
    payment.transactionAmount = JsonField::textOr(map, "transaction_amount", kOrderRecord);
    // Nothing is caught here, so one title that makes BookModel throw fails the whole order.
    for (const auto& book : *media)
        payment.media.append(BookModel::fromMap(book));
    return payment;
}

nlohmann::ordered_json PaymentModel::toMap() const {
    nlohmann::ordered_json titles = nlohmann::ordered_json::array();
    for (const BookEntity& book : media)
        titles.push_back(BookModel(book).toJson().toStdString());
    return {{"entered", entered.toStdString()},
            {"order_id", orderId},
            {"paysys", paysys.toStdString()},
            {"transaction_id", transactionId.toStdString()},
            {"transaction_amount", transactionAmount.toStdString()},
            {"media", titles}};
}
