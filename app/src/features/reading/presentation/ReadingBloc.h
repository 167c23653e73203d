#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <memory>

#include "core/bloc/Bloc.h"
#include "features/reading/data/BookContentLocalDataSource.h"
#include "features/reading/domain/BookSearchIndex.h"
#include "features/reading/presentation/ReadingEvent.h"
#include "features/reading/presentation/ReadingState.h"

// The reader's book: opens the file on Started and keeps it open until the machine is
// closed. A file that cannot be read ends in status failure with the reason; later failures
// (a bookmark that cannot be written) keep the state as it was.
//
// While nothing else happens after opening, the search texts are prepared in small steps, so
// the first search does not have to prepare the whole book.
class ReadingBloc : public BLOC_BASE(ReadingEvent, ReadingState) {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ReadingBloc(QObject* parent = nullptr);
    ~ReadingBloc() override;

    // Stores the page at the top of the view as the book's position, at once.
    void saveLastPosition(qint64 pageIndex);

protected:
    QCoro::Task<> onEvent(ReadingEvent event) override;
    void onClose() override;

private:
    void started(const QString& path);
    void readBookmarks();
    void searched(const QString& query);
    void prepareSearchStep();

    BookContentLocalDataSource book_;
    BookSearchIndex search_;
};
