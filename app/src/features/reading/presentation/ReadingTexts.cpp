#include "features/reading/presentation/ReadingTexts.h"

#include <QTextDocumentFragment>

#include "core/extensions/RichTextSanitizer.h"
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

// The length of the character reference ("&laquo;", "&#171;") at `at`, 0 when there is none.
qsizetype referenceLength(QStringView html, qsizetype at) {
    qsizetype end = at + 1;
    while (end < html.size() && end - at <= 32 &&
           (html[end].isLetterOrNumber() || html[end] == QLatin1Char('#'))) {
        ++end;
    }
    return end < html.size() && end > at + 1 && html[end] == QLatin1Char(';') ? end - at + 1 : 0;
}

// The end of the markup at `at`: a tag or a character reference, which are copied as they
// are; `at` itself when a stretch of text starts there.
qsizetype markupEnd(QStringView html, qsizetype at) {
    if (html[at] == QLatin1Char('<')) {
        const qsizetype tagEnd = html.indexOf(QLatin1Char('>'), at);
        return tagEnd < 0 ? html.size() : tagEnd + 1;
    }
    if (html[at] == QLatin1Char('&'))
        return at + referenceLength(html, at);
    return at;
}

// The markup of a sanitised page is well formed: every "<" in its text is written "&lt;".
QString markMatches(const QString& html, const QStringList& needle) {
    QString out;
    out.reserve(html.size() + 64);
    const QStringView view(html);
    qsizetype position = 0;
    qsizetype textStart = 0;
    while (position < view.size()) {
        const qsizetype end = markupEnd(view, position);
        if (end == position) {
            ++position;
            continue;
        }
        markText(view.mid(textStart, position - textStart), needle, out);
        out += view.mid(position, end - position);
        position = textStart = end;
    }
    markText(view.mid(textStart), needle, out);
    return out;
}

}  // namespace

QString ReadingTexts::paperHtml(const QString& pageText, const QString& query,
                                const QString& lang) {
    const QString page = RichTextSanitizer::sanitize(pageText);
    QStringList needles;
    if (!query.isEmpty()) {
        needles.append(Translate::toCyrillic(query));
        if (const QString latin = Translate::toLatin(query); !needles.contains(latin))
            needles.append(latin);
    }
    const QString marked = needles.isEmpty() ? page : markMatches(page, needles);
    return translate(marked, lang);
}

QString ReadingTexts::sectionTitle(const SectionEntity& section, const QString& lang) {
    return QString::number(section.pageNumber + 1) + QStringLiteral(". ") +
           translate(AppFormatter::replaceSymbols(section.name, false), lang);
}

QString ReadingTexts::bookmarkTitle(const QString& name) {
    // Markup read by QTextDocument may name files it then reads (a style sheet): it reads
    // only sanitised markup.
    const QString once =
        QTextDocumentFragment::fromHtml(RichTextSanitizer::sanitize(name)).toPlainText();
    QString twice =
        QTextDocumentFragment::fromHtml(RichTextSanitizer::sanitize(once)).toPlainText();
    for (QChar& character : twice) {
        if (character == QLatin1Char('\n') || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator || character == QLatin1Char('\r')) {
            character = QLatin1Char(' ');
        }
    }
    return translate(twice);
}
