/*
 * Checks the authors page against the simulator and the local boxes of a CatalogueWorld. Loading
 * shows the stored authors first and then replaces them with the server's answer, which is also
 * written to the box; an unusable answer must leave both the list and the box alone. Searches do
 * not go to the bloc as events but through the shared books object, which narrows the author list
 * and the AuthorBooksList of one author's titles alike.
 */
#include <gtest/gtest.h>

#include "../books/CatalogueWorld.h"
#include "features/authors/data/AuthorDataSource.h"
#include "features/authors/data/AuthorLocalDataSource.h"
#include "features/authors/data/AuthorRepositoryImpl.h"
#include "features/authors/presentation/AuthorBloc.h"
#include "features/authors/presentation/AuthorBooksList.h"

namespace author_bloc_test {

using namespace catalogue_test;
using namespace author_event;

namespace {

AuthorEntity author(qint64 id, const QString& name) {
    AuthorEntity entity;
    entity.id = id;
    entity.authorName = name;
    return entity;
}

QList<qint64> authorIds(const QList<AuthorEntity>& authors) {
    QList<qint64> list;
    for (const AuthorEntity& entity : authors)
        list.append(entity.id);
    return list;
}

class AuthorBlocTest : public ::testing::Test {
protected:
    // The simulator is shared by the tests in this process, so a fault or logged request left by
    // an earlier one would alter the answers and the request count here.
    AuthorBlocTest() {
        SimulatorProcess::shared().clearFaults();
        SimulatorProcess::shared().clearRequests();
    }
    ~AuthorBlocTest() override { SimulatorProcess::shared().clearFaults(); }

    int authorRequests() const {
        return static_cast<int>(SimulatorProcess::shared().requests("/api/v2/author").size());
    }

    CatalogueWorld world;
    // The data sources and the bloc refer to objects inside world, so world has to stay the first
    // member.
    AuthorDataSource remote{*world.api};
    AuthorRepositoryImpl repository{remote};
    AuthorLocalDataSource local{world.authorBox()};
    AuthorBloc bloc{repository, local, *world.books};
};

}  // namespace

TEST_F(AuthorBlocTest, StoredAuthorsFirstThenTheServersReversedWithAuthor14Last) {
    // Author 14 lies between the other two both by id and by name, so finding it last can only
    // come from the rule that moves it there.
    await(local.putAuthors({author(20, "Zulfiya"), author(3, "Abdulla"), author(14, "Maxsus")}));
    // Attached before the event, because the state with only stored authors is soon replaced and
    // could be missed by polling bloc.state().
    StateLog log(bloc);
    bloc.add(Started{});
    // The shop's 40 writers and one new author without titles.
    ASSERT_TRUE(waitUntil([&] { return bloc.state().authors.size() == 41; }));

    const auto stored = std::find_if(log.states.begin(), log.states.end(),
                                     [](const AuthorState& s) { return !s.authors.isEmpty(); });
    ASSERT_NE(stored, log.states.end());
    EXPECT_EQ(authorIds(stored->authors), (QList<qint64>{3, 20, 14}));
    EXPECT_EQ(stored->status, SubmissionStatus::success);

    const QList<qint64> fresh = authorIds(bloc.state().authors);
    // The server's list is shown in reverse, so the highest ids lead: 41, 40, 39.
    EXPECT_EQ(fresh.mid(0, 3), (QList<qint64>{41, 40, 39}));
    EXPECT_EQ(fresh.last(), 14);
    EXPECT_EQ(local.getAuthors().size(), 41) << "the server list is stored";

    bloc.add(Started{});  // loaded once per page
    // A second request would be made asynchronously, so the loop gets some turns before the count
    // is checked.
    drainEvents(20);
    EXPECT_EQ(authorRequests(), 1);
    EXPECT_EQ(AuthorBloc::withLastAuthorAtEnd({author(20, ""), author(5, "")}).size(), 2)
        << "no author 14: the list is unchanged";
}

TEST_F(AuthorBlocTest, AnUnusableAnswerStoresNothingAndKeepsTheStoredList) {
    await(local.putAuthors({author(3, "Abdulla")}));
    SimulatorProcess::shared().armFault("/api/v2/author", "wrong-types");  // ids become texts
    bloc.add(Started{});
    // The failure status arrives together with an error text, while the authors loaded from the
    // box remain on show.
    ASSERT_TRUE(waitUntil([&] { return bloc.state().status == SubmissionStatus::failure; }));
    EXPECT_EQ(authorIds(bloc.state().authors), QList<qint64>{3});
    EXPECT_EQ(local.getAuthors().size(), 1);
    EXPECT_FALSE(bloc.state().error.isEmpty());
}

TEST_F(AuthorBlocTest, SearchAndTheChosenAuthorsTitles) {
    await(local.putAuthors(
        {author(3, QStringLiteral("Алишер Навоий")), author(4, "Alijon"), author(5, "Bobur")}));
    world.seed({with(book(1, QStringLiteral("Хамса")), [](BookModel& b) { b.authorId = 3; }),
                with(book(2, "Xamsa audio", "audiobook"), [](BookModel& b) { b.authorId = 3; }),
                book(3, "Other")});
    // "ali" is Latin, yet it has to find the Cyrillic name of author 3 as well as Alijon; Bobur
    // drops out.
    world.books->search({"ali", PageType::authors});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().authors.size() == 2; }));
    EXPECT_EQ(authorIds(bloc.state().authors), (QList<qint64>{3, 4}));

    // The name is left empty on purpose of the check: titles are found by authorId alone, here
    // books 1 and 2.
    bloc.add(AuthorSelected{author(3, "")});
    ASSERT_TRUE(waitUntil([&] { return bloc.state().author.id == 3; }));
    EXPECT_EQ(ids(bloc.state().books), (QList<qint64>{1, 2})) << "every media type";

    AuthorBooksList titles(*world.books);
    // The list starts on books, so only title 1 appears; pressAudios() switches it to the
    // audiobook, title 2. These changes are visible at once, without turning the event loop.
    titles.setAuthorId(3);
    EXPECT_EQ(ids(titles.books()->books()), QList<qint64>{1});
    titles.pressAudios();
    EXPECT_EQ(ids(titles.books()->books()), QList<qint64>{2});
    world.books->search({"zzz", PageType::books});  // any page's search narrows it
    EXPECT_TRUE(titles.books()->books().isEmpty());
    // Capital Latin letters must match the Cyrillic title of book 1, so both case and script are
    // ignored.
    world.books->search({"XAMSA", PageType::authors});
    titles.pressBooks();
    EXPECT_EQ(ids(titles.books()->books()), QList<qint64>{1});
}

}  // namespace author_bloc_test
