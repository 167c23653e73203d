/*
 * Writes an author as a JSON object for the shop's clients, keeping the members in the order
 * given.
 */
#include "Author.h"

// The id stays a number, but a count of 0 is sent as "0", not as an empty text.
nlohmann::ordered_json Author::toJson() const {
    return {{"id", id},
            {"author_name", name},
            {"photo", photo},
            {"thumb", thumb},
            {"content", content},
            {"book_count_ru", std::to_string(bookCountRu)},
            {"book_count_uz", std::to_string(bookCountUz)},
            {"book_count_qq", std::to_string(bookCountQq)},
            {"audio_count_ru", std::to_string(audioCountRu)},
            {"audio_count_uz", std::to_string(audioCountUz)},
            {"audio_count_qq", std::to_string(audioCountQq)}};
}
