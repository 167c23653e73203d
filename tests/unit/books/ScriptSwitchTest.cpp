/*
 * Checks that changing the interface locale turns book, author and payment texts that are already
 * loaded into the other script. The fixture puts the process into the Cyrillic locale uz_RU and
 * seeds two books; each test waits for its data, attaches signal spies and then switches to uz_UZ.
 * Nothing runs the event loop between the switch and the checks, so the signals have to be emitted
 * inside setLocale itself.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>

#include "CatalogueWorld.h"
#include "core/usecases/Clock.h"
#include "features/authors/data/AuthorDataSource.h"
#include "features/authors/data/AuthorLocalDataSource.h"
#include "features/authors/data/AuthorRepositoryImpl.h"
#include "features/authors/presentation/AuthorBloc.h"
#include "features/books/presentation/BookBloc.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "utils/Localization.h"

namespace script_switch_test {

using namespace catalogue_test;

namespace {

// Shop texts are stored in Cyrillic and shown in Latin only in the Uzbek Latin interface.
class ScriptSwitchTest : public ::testing::Test {
protected:
    ScriptSwitchTest() {
        // The locale lives in a process-wide singleton, so the old value is kept here and put back
        // by the destructor. Without that, later tests in the same binary would start in the
        // script this one left behind.
        saved = Localization::instance().locale();
        Localization::instance().setLocale(QStringLiteral("uz_RU"));
        world.seed(
            {with(book(1, QStringLiteral(u"Китоб")),
                  [](BookModel& b) {
                      b.purchased = 1;
                      b.author = QStringLiteral(u"Муаллиф");
                  }),
             with(book(2, QStringLiteral(u"Дафтар")), [](BookModel& b) { b.purchased = 1; })});
    }
    ~ScriptSwitchTest() override { Localization::instance().setLocale(saved); }

    QString saved;
    CatalogueWorld world;
};

}  // namespace

TEST_F(ScriptSwitchTest, ListsAndSelectedTextsAnnounceTheNewScriptAtOnce) {
    BookBloc bloc(*world.repository, *world.books, *world.audio, "book", PageType::books);
    bloc.getPagination();
    ASSERT_TRUE(waitUntil([&] { return bloc.list()->count() == 2; }));
    bloc.selectBook(1);
    ASSERT_TRUE(waitUntil([&] { return bloc.book().value("bookId").toLongLong() == 1; }));
    AuthorLocalDataSource authors(world.authorBox());
    AuthorEntity author;
    author.id = 3;
    author.authorName = QStringLiteral(u"Алишер");
    await(authors.putAuthors({author}));
    AuthorDataSource authorRemote(*world.api);
    AuthorRepositoryImpl authorRepository(authorRemote);
    AuthorBloc authorBloc(authorRepository, authors, *world.books);
    world.books->search({"", PageType::authors});
    ASSERT_TRUE(waitUntil([&] { return authorBloc.authors().size() == 1; }));

    BookListModel* list = bloc.list();
    // Watches the model's signals and indexes during the switch; in Warning mode a broken model
    // contract is logged and does not fail the test.
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::Warning);
    // The spies are attached after the list, the selected book and the author have all arrived, so
    // the counts of one below come from the locale switch and not from loading.
    QSignalSpy rows(list, &QAbstractItemModel::dataChanged);
    QSignalSpy book(&bloc, &BookBloc::bookChanged);
    QSignalSpy authorTexts(&authorBloc, &AuthorBloc::textsChanged);
    auto title = [&](int row) {
        return list->data(list->index(row), BookListModel::TitleRole).toString();
    };
    // The starting point has to be Cyrillic, or the Latin title checked later would prove no
    // change.
    ASSERT_EQ(title(0), QStringLiteral(u"Китоб"));

    Localization::instance().setLocale(QStringLiteral("uz_UZ"));
    // One dataChanged has to span the whole list: argument 0 is the first index (row 0), argument
    // 1 the last (row 1 of the two seeded books) and argument 2 the changed roles.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(rows[0][1].toModelIndex().row(), 1) << "every row";
    EXPECT_TRUE(rows[0][2].value<QList<int>>().contains(BookListModel::TitleRole));
    EXPECT_EQ(title(0), "Kitob");
    EXPECT_EQ(list->data(list->index(0), BookListModel::AuthorRole).toString(), "Muallif");
    EXPECT_EQ(book.size(), 1);
    EXPECT_EQ(bloc.book().value("title").toString(), "Kitob");
    EXPECT_EQ(authorTexts.size(), 1);
    EXPECT_EQ(authorBloc.authors().value(0).toMap().value("authorName").toString(), "Alisher");
}

TEST_F(ScriptSwitchTest, OrderTitlesFollowTheInterfaceScript) {
    world.signIn();
    PaymentsRemoteDataSource remote(*world.api);
    PaymentsRepository repository(remote);
    PaymentsBloc payments{GetPayments(repository), PurchaseUseCase(repository), *world.books,
                          SystemClock::instance()};
    payments.start();
    ASSERT_TRUE(waitUntil([&] { return payments.status() == SubmissionStatus::success; }));
    // Joins the titles of all orders into one string, so that a single match tells whether any
    // title that is not Russian still holds a Cyrillic letter.
    auto titles = [&] {
        QString all;
        for (const QVariant& order : payments.payments()) {
            for (const QVariant& title : order.toMap().value("media").toList()) {
                if (title.toMap().value("lang") != "ru")  // Russian titles keep their script
                    all += title.toMap().value("title").toString();
            }
        }
        return all;
    };
    // U+0400 to U+04FF is the Unicode Cyrillic block; one letter from it is enough for a match.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    // Without this check first, the test would also pass on an account with no titles at all,
    // because an empty string holds no Cyrillic either.
    ASSERT_TRUE(titles().contains(cyrillic)) << "the demo account owns Uzbek Cyrillic titles";

    QSignalSpy changed(&payments, &PaymentsBloc::paymentsChanged);
    Localization::instance().setLocale(QStringLiteral("uz_UZ"));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(titles().contains(cyrillic)) << titles().toStdString();
}

}  // namespace script_switch_test
