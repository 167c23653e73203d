#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "core/qml/EngineObjects.h"

// The texts of the reader's side panel, one row at a time: a contents row, a bookmark row and
// a search result's snippet (a search may match every page of a book, so snippets are made
// only for the rows on screen), and which contents row is the current one.
class ReadingTextFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static ReadingTextFormatter* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<ReadingTextFormatter>(engine);
    }

    explicit ReadingTextFormatter(QObject* parent);

    // The row of the section whose range holds `currentPage`: the first section whose next
    // section starts after it, else the last one; -1 without sections. `starts` are the
    // sections' page indexes in file order.
    static int currentSection(const QList<qint64>& starts, qint64 currentPage);

    Q_INVOKABLE QString sectionTitle(qint64 pageNumber, const QString& name,
                                     const QString& lang) const;
    Q_INVOKABLE QString bookmarkTitle(const QString& name) const;
    Q_INVOKABLE QString searchSnippet(const QString& text, const QString& query,
                                      const QString& lang) const;
    // `sections` as the panel gets them: maps with a "pageNumber".
    Q_INVOKABLE int currentSection(const QVariantList& sections, qint64 currentPage) const;
};
