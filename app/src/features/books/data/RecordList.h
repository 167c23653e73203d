#pragma once

#include <QList>
#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>

#include "features/books/data/RecordFormatError.h"

// The records of a list answer (the catalogue, the authors, an audiobook's tracks, the orders).
// A record that cannot be read is left out and logged with its place in the list and the
// reason; the others are kept. A list of which no record can be read is a RecordFormatError,
// as the answer then has nothing to replace what is stored.
class RecordList {
public:
    using Json = nlohmann::ordered_json;

    // The records of the answer's "items" list. An answer that is no object, or whose "items"
    // is missing or no list, is a RecordFormatError. `answer` names it in errors and the log.
    template <typename Record, typename Read>
    static QList<Record> readItems(const Json& body, const char* answer, Read readRecord) {
        return read<Record>(items(body, answer), answer, readRecord);
    }

    // The records of `list`, an array.
    template <typename Record, typename Read>
    static QList<Record> read(const Json& list, const char* answer, Read readRecord) {
        QList<Record> records;
        records.reserve(static_cast<qsizetype>(list.size()));
        std::size_t index = 0;
        for (const Json& item : list) {
            try {
                records.append(readRecord(item));
            } catch (const RecordFormatError& error) {
                skipped(answer, item, index, list.size(), error);
            } catch (const Json::exception& error) {
                skipped(answer, item, index, list.size(), error);
            }
            ++index;
        }
        if (records.isEmpty() && !list.empty())
            noneReadable(answer, list.size());
        return records;
    }

    static const Json& items(const Json& body, const char* answer);

private:
    static void skipped(const char* answer, const Json& item, std::size_t index, std::size_t count,
                        const std::exception& reason);
    [[noreturn]] static void noneReadable(const char* answer, std::size_t count);
};
