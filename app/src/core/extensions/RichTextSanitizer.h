#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringView>

// Rich text from outside the program (book pages, the catalogue's texts) made safe to show in
// a Text item. The text is rebuilt from its tokens: only the elements and attributes such
// texts use are kept (paragraphs, headings, emphasis, sub/superscript, line breaks, spans and
// divisions with direction, language, alignment and a few font and spacing styles, simple
// tables and lists, block quotes). Links, scripts, style sheets, frames and forms are removed
// (the text of links and unknown elements stays); so is every image that is not one of the
// program's own pictures (image://asset, image://icon, qrc:), so that showing a text never
// fetches or reads anything. Elements nest at most kMaxDepth deep (deeper ones lose their
// structure, not their text) and the result stops, between two tokens, at about kMaxLength
// characters; every element is closed. Character references in the text are kept.
class RichTextSanitizer : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kMaxDepth = 16;
    static constexpr qsizetype kMaxLength = 1024 * 1024;

    using QObject::QObject;

    static QString sanitize(QStringView html);

    // For screens: the same as sanitize().
    Q_INVOKABLE QString sanitized(const QString& html) const { return sanitize(html); }
};
