#pragma once

#include <QString>

#include "features/reading/domain/SectionEntity.h"

// The texts the reader shows for a page, a contents row and a bookmark row.
class ReadingTexts {
public:
    // The green bold mark around search matches on a page.
    static inline const QString kMatchOpen = QStringLiteral("<b style=\"color:#00A652;\">");
    static inline const QString kMatchClose = QStringLiteral("</b>");

    // A page as it is drawn: the book's markup sanitised (RichTextSanitizer), every occurrence
    // of the query (in Cyrillic letters, or in Latin letters for a book written in them; any
    // letter case; taken literally) in the page's text marked, then the page converted to the
    // interface's script. Only text is marked, never the inside of a tag or of a character
    // reference, so the markup stays whole.
    static QString paperHtml(const QString& pageText, const QString& query, const QString& lang);

    // "12. " and the section's name with symbols blanked, in the interface's script.
    static QString sectionTitle(const SectionEntity& section, const QString& lang);

    // The plain text of a bookmark's page: markup removed twice (so escaped markup goes too),
    // line breaks as blanks, in the interface's script.
    static QString bookmarkTitle(const QString& name);
};
