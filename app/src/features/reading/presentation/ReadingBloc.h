#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <functional>
#include <memory>

#include "core/bloc/Bloc.h"
#include "features/reading/data/BookContentLocalDataSource.h"
#include "features/reading/domain/BookSearchIndex.h"
#include "features/reading/presentation/ReadingEvent.h"
#include "features/reading/presentation/ReadingPageModel.h"
#include "features/reading/presentation/ReadingState.h"

// The reader's book: opens the file on Started and keeps it open until the machine is
// closed. A file that cannot be read ends in status failure with the key of a sentence saying
// why (the detail goes to the log). A book that cannot be written is read all the same; a
// position or bookmark that cannot be saved keeps the state as it was and emits saveRefused:
// once per opened book for the position, which is saved at every turn, and at each bookmark
// request.
//
// While nothing else happens after opening, the search texts are prepared in small steps, so
// the first search does not have to prepare the whole book.
//
// Screens see the lists as plain values (sections and bookmarks as maps, search results as page
// indexes), each with its own change signal, and the pages through a list model.
class ReadingBloc : public BLOC_BASE(ReadingEvent, ReadingState) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY statusChanged)
    // The translation key of the failure's sentence; empty unless status is failure.
    Q_PROPERTY(QString error READ error NOTIFY statusChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY statusChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY statusChanged)
    Q_PROPERTY(int savedPageIndex READ savedPageIndex NOTIFY statusChanged)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    // {id, pageNumber, startIndex, name}, in file order.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // {id, pageNumber, name}, in file order.
    Q_PROPERTY(QVariantList bookmarks READ bookmarks NOTIFY bookmarksChanged)
    // The indexes of the pages matching the query, in page order.
    Q_PROPERTY(QVariantList searchResult READ searchResult NOTIFY searchResultChanged)
    Q_PROPERTY(ReadingPageModel* pages READ pages CONSTANT)

public:
    explicit ReadingBloc(QObject* parent = nullptr);
    ~ReadingBloc() override;

    // Stores the page at the top of the view as the book's position once it has stayed there
    // a moment, and at the latest when the machine is closed or destroyed: a write waits for
    // the disk, and a turn or a scroll over many pages must not wait for one write per page.
    Q_INVOKABLE void saveLastPosition(qint64 pageIndex);

    SubmissionStatus status() const { return state().status; }
    QString error() const { return state().error; }
    bool readOnly() const { return state().readOnly; }
    int pageCount() const { return static_cast<int>(state().contents.size()); }
    int savedPageIndex() const { return static_cast<int>(state().pageData.pageIndex); }
    QString query() const { return state().query; }
    QVariantList sections() const;
    QVariantList bookmarks() const;
    QVariantList searchResult() const;
    ReadingPageModel* pages() { return &pages_; }

    Q_INVOKABLE void start(const QString& path) { add(reading_event::Started{path}); }
    Q_INVOKABLE void addBookmark(qint64 pageIndex, const QString& name) {
        add(reading_event::AddedToBookmarks{pageIndex, name});
    }
    Q_INVOKABLE void removeBookmark(qint64 id) { add(reading_event::RemoveFromBookmarks{id}); }
    Q_INVOKABLE void search(const QString& text) { add(reading_event::Searched{text}); }
    // The page's HTML as stored (after the file's rewrites); empty outside the book.
    Q_INVOKABLE QString pageText(int index) const;
    // The id of the first bookmark on the page, or -1.
    Q_INVOKABLE qint64 bookmarkIdOnPage(int index) const;

    static inline const QString kFileMissing = QStringLiteral("reader.file_missing");
    static inline const QString kFileUnreadable = QStringLiteral("reader.file_unreadable");

signals:
    void statusChanged();
    // A position or bookmark of the open book could not be saved.
    void saveRefused();
    void queryChanged();
    void sectionsChanged();
    void bookmarksChanged();
    void searchResultChanged();

protected:
    QCoro::Task<> onEvent(ReadingEvent event) override;
    void onClose() override;

private:
    void started(const QString& path);
    void readBookmarks();
    void searched(const QString& query);
    void prepareSearchStep();
    void published(const ReadingState& previous, const ReadingState& current);
    void failed(const QString& path, const QString& detail);
    void positionDue();
    // Writes the waiting position; false when the book refused it.
    bool writePendingPosition();
    void changeBookmarks(const std::function<void()>& change);

    BookContentLocalDataSource book_;
    BookSearchIndex search_;
    ReadingPageModel pages_;
    QTimer positionTimer_;
    qint64 pendingPosition_ = -1;
    bool positionRefused_ = false;
};
