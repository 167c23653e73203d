#pragma once

#include <QString>
#include <optional>

// One track of an audiobook. isSaved and bookId are local facts.
struct AudioItemEntity {
    qint64 id = -1;
    qint64 fileSize = -1;
    qint64 second = -1;
    qint64 order = -1;
    bool tasIx = false;
    QString title;
    QString tasixUrl;
    QString awsUrl;
    bool isSaved = false;
    qint64 bookId = -1;

    // bookId does not take part.
    bool operator==(const AudioItemEntity& other) const;

    AudioItemEntity copyWith(std::optional<bool> isSaved = std::nullopt,
                             std::optional<qint64> bookId = std::nullopt) const;

    // The local file name of the track: the text after the last "/" of the address.
    QString getAwsName() const { return lastSegment(awsUrl); }
    QString getTasIxName() const { return lastSegment(tasixUrl); }
    // The address the player and the automatic downloads use: the TAS-IX one when the track
    // has it, otherwise the internet one.
    QString preferredUrl() const { return tasixUrl.isEmpty() ? awsUrl : tasixUrl; }

private:
    static QString lastSegment(const QString& url) { return url.section(QLatin1Char('/'), -1); }
};
