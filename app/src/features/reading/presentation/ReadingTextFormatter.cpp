/*
 * Passes a row's raw values on to the shared text helpers and keeps no state of its own. The
 * invokable currentSection() only unpacks the page numbers and leaves the choice of row to the
 * static overload.
 */
#include "features/reading/presentation/ReadingTextFormatter.h"

#include <QVariantMap>

#include "features/reading/presentation/ReadingTexts.h"
#include "utils/AppFormatter.h"

ReadingTextFormatter::ReadingTextFormatter(QObject* parent) : QObject(parent) {}

int ReadingTextFormatter::currentSection(const QList<qint64>& starts, qint64 currentPage) {
    // With starts 0, 5, 9 and page 6, row 0 is passed over because 5 is not after 6, and row 1 is
    // returned because 9 is. A page before the first start gives row 0.
    for (qsizetype row = 0; row + 1 < starts.size(); ++row) {
        if (starts[row + 1] > currentPage)
            return static_cast<int>(row);
    }
    return static_cast<int>(starts.size()) - 1;
}

QString ReadingTextFormatter::sectionTitle(qint64 pageNumber, const QString& name,
                                           const QString& lang) const {
    // The title uses only the page number and the name, so the other fields are 0.
    return ReadingTexts::sectionTitle(SectionEntity{0, pageNumber, 0, name}, lang);
}

QString ReadingTextFormatter::bookmarkTitle(const QString& name) const {
    return ReadingTexts::bookmarkTitle(name);
}

QString ReadingTextFormatter::searchSnippet(const QString& text, const QString& query,
                                            const QString& lang) const {
    return AppFormatter::getSearchResult(text, query, lang);
}

int ReadingTextFormatter::currentSection(const QVariantList& sections, qint64 currentPage) const {
    QList<qint64> starts;
    starts.reserve(sections.size());
    // A map without the key counts as page 0.
    for (const QVariant& section : sections)
        starts.append(section.toMap().value(QStringLiteral("pageNumber")).toLongLong());
    return currentSection(starts, currentPage);
}
