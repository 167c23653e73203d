#pragma once

#include <QString>

// The one matching rule of every list filter: both texts lower-cased, then converted to Latin
// script, then a plain substring test. So case and script do not matter (kitob finds китоб),
// word forms do. An empty query matches everything.
class TitleMatch {
public:
    // The form both sides are compared in.
    static QString key(const QString& text);
    static bool matches(const QString& title, const QString& query);
    // With the query already in key form (computed once per list).
    static bool keyMatches(const QString& titleKey, const QString& queryKey) {
        return queryKey.isEmpty() || titleKey.contains(queryKey);
    }
};
