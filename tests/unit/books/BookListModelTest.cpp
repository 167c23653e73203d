/*
 * Drives a book list model through seven consecutive lists and checks how each change reaches a
 * view. Every step hands a whole list to setBooks, and the model works out the difference from the
 * list it held before, so the steps depend on their order. Signal spies count the announcements,
 * and the rows are then read back both through the model's id role and through books().
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "features/books/presentation/BookListModel.h"

namespace book_list_model_test {

namespace {

BookEntity entity(qint64 id, const QString& title = QStringLiteral("Kitob")) {
    BookEntity book;
    book.id = id;
    book.title = title;
    book.lang = QStringLiteral("uz");
    return book;
}

QList<qint64> ids(const BookListModel& model) {
    QList<qint64> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.data(model.index(row), BookListModel::IdRole).toLongLong());
    return list;
}

}  // namespace

// Under Qt's model tester, each new list is announced in the smallest way a view can follow:
// changed rows, removed rows (a narrower search), inserted rows (a wider one), or a reset.
TEST(BookListModel, AnnouncesEachNewListInTheSmallestWayAViewCanFollow) {
    BookListModel model;
    // Fatal mode aborts the run as soon as the model breaks a rule of QAbstractItemModel, such as
    // a row count that disagrees with an announced insertion. It must be attached before the first
    // list to watch every change.
    QAbstractItemModelTester modelRules(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &BookListModel::countChanged);

    struct Step {
        const char* what;
        QList<BookEntity> list;
        // These are signal counts, not row counts: going from 1,2,3,4,5 to 2,5 drops the runs 1
        // and 3,4, so removed is 2 although three rows go. Reordering resets the model, yet
        // countChanges is 0 because the size is still five.
        int changed, removed, inserted, reset, countChanges;
    };
    const Step steps[] = {
        {"first list (rows into an empty model)",
         {entity(1), entity(2), entity(3), entity(4), entity(5)},
         0,
         0,
         1,
         0,
         1},
        {"one title renamed",
         {entity(1), entity(2, "Daftar"), entity(3), entity(4), entity(5)},
         1,
         0,
         0,
         0,
         0},
        {"narrower: two runs dropped", {entity(2, "Daftar"), entity(5)}, 0, 2, 0, 0, 1},
        {"wider again, one title renamed meanwhile",
         {entity(1), entity(2, "Daftar"), entity(3), entity(4), entity(5, "Qalam")},
         1,
         0,
         2,
         0,
         1},
        {"same ids in another order",
         {entity(5, "Qalam"), entity(4), entity(3), entity(2, "Daftar"), entity(1)},
         0,
         0,
         0,
         1,
         0},
        {"dropped and added at once", {entity(5, "Qalam"), entity(6)}, 0, 0, 0, 1, 1},
        {"empty", {}, 0, 1, 0, 0, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The spies add up over the whole test, so they are emptied to count this step alone.
        for (QSignalSpy* spy : {&changed, &removed, &inserted, &reset, &count})
            spy->clear();
        model.setBooks(step.list);
        EXPECT_EQ(changed.count(), step.changed);
        EXPECT_EQ(removed.count(), step.removed);
        EXPECT_EQ(inserted.count(), step.inserted);
        EXPECT_EQ(reset.count(), step.reset);
        EXPECT_EQ(count.count(), step.countChanges);
        QList<qint64> expected;
        for (const BookEntity& book : step.list)
            expected.append(book.id);
        EXPECT_EQ(ids(model), expected);
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.books()[row], step.list[row]);
    }
}

}  // namespace book_list_model_test
