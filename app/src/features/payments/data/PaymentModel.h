#pragma once

#include <nlohmann/json.hpp>

#include "features/payments/domain/PaymentEntity.h"

// An order record with its JSON form.
class PaymentModel : public PaymentEntity {
public:
    PaymentModel() = default;
    PaymentModel(const PaymentEntity& entity) : PaymentEntity(entity) {}  // NOLINT

    // "media" is required and must be a list of book objects; other members take their
    // defaults. Throws RecordFormatError.
    static PaymentModel fromMap(const nlohmann::ordered_json& map);
    // "media" is written as a list of texts, each the JSON text of one title.
    nlohmann::ordered_json toMap() const;
};
