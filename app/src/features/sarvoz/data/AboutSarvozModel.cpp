/*
 * Writes the fields as a JSON object in fixed key order, with texts as UTF-8.
 */
#include "features/sarvoz/data/AboutSarvozModel.h"

nlohmann::ordered_json AboutSarvozModel::toMap() const {
    return {{"id", id},
            {"title", title.toStdString()},
            {"text", text.toStdString()},
            {"title_ru", titleRu.toStdString()},
            {"text_ru", textRu.toStdString()}};
}
