#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "features/books/presentation/BookListModel.h"

namespace {

BookEntity entity(qint64 id, const QString& title) {
    BookEntity book;
    book.id = id;
    book.title = title;
    book.lang = QStringLiteral("uz");
    return book;
}

}  // namespace

// Under Qt's model tester: a list with the same ids in the same order announces only its
// changed rows; any other list resets the model.
TEST(BookListModel, AnnouncesChangedRowsOrResetsWithinTheModelRules) {
    BookListModel model;
    QAbstractItemModelTester modelRules(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &BookListModel::countChanged);

    model.setBooks({entity(1, "Kitob"), entity(2, "Daftar")});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(count.count(), 1);

    model.setBooks({entity(1, "Kitob"), entity(2, "Daftarcha")});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(reset.count(), 1);

    model.setBooks({entity(2, "Daftarcha"), entity(1, "Kitob")});  // same ids, new order
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(count.count(), 1);

    model.setBooks({});
    EXPECT_EQ(reset.count(), 3);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(count.count(), 2);
}
