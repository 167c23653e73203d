#include "features/reading/presentation/ReadingTexts.h"

#include <QTextDocumentFragment>

#include "core/extensions/StringExtension.h"
#include "utils/AppFormatter.h"
#include "utils/Translate.h"

namespace {

// Marks the matches of any of the needles within one stretch of text between tags.
void markText(QStringView text, const QStringList& needles, QString& out) {
    qsizetype from = 0;
    while (true) {
        qsizetype found = -1;
        qsizetype length = 0;
        for (const QString& needle : needles) {
            const qsizetype at = text.indexOf(needle, from, Qt::CaseInsensitive);
            if (at >= 0 && (found < 0 || at < found)) {
                found = at;
                length = needle.size();
            }
        }
        if (found < 0)
            break;
        out += text.mid(from, found - from);
        out += ReadingTexts::kMatchOpen;
        out += text.mid(found, length);
        out += ReadingTexts::kMatchClose;
        from = found + length;
    }
    out += text.mid(from);
}

QString markMatches(const QString& html, const QStringList& needle) {
    QString out;
    out.reserve(html.size() + 64);
    const QStringView view(html);
    qsizetype position = 0;
    while (position < view.size()) {
        const qsizetype tag = view.indexOf(QLatin1Char('<'), position);
        const qsizetype textEnd = tag < 0 ? view.size() : tag;
        markText(view.mid(position, textEnd - position), needle, out);
        if (tag < 0)
            break;
        const qsizetype tagEnd = view.indexOf(QLatin1Char('>'), tag);
        const qsizetype next = tagEnd < 0 ? view.size() : tagEnd + 1;
        out += view.mid(tag, next - tag);
        position = next;
    }
    return out;
}

}  // namespace

QString ReadingTexts::paperHtml(const QString& pageText, const QString& query,
                                const QString& lang) {
    QStringList needles;
    if (!query.isEmpty()) {
        needles.append(Translate::toCyrillic(query));
        if (const QString latin = Translate::toLatin(query); !needles.contains(latin))
            needles.append(latin);
    }
    const QString marked = needles.isEmpty() ? pageText : markMatches(pageText, needles);
    return translate(marked, lang);
}

QString ReadingTexts::sectionTitle(const SectionEntity& section, const QString& lang) {
    return QString::number(section.pageNumber + 1) + QStringLiteral(". ") +
           translate(AppFormatter::replaceSymbols(section.name, false), lang);
}

QString ReadingTexts::bookmarkTitle(const QString& name) {
    const QString once = QTextDocumentFragment::fromHtml(name).toPlainText();
    QString twice = QTextDocumentFragment::fromHtml(once).toPlainText();
    for (QChar& character : twice) {
        if (character == QLatin1Char('\n') || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator || character == QLatin1Char('\r')) {
            character = QLatin1Char(' ');
        }
    }
    return translate(twice);
}
