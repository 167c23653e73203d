#include <gtest/gtest.h>
#include <sqlite3.h>

#include "AsyncTest.h"
#include "TempFolder.h"
#include "features/sarvoz/data/AboutSarvozDataSource.h"
#include "features/sarvoz/data/AboutSarvozRepositoryImpl.h"
#include "features/sarvoz/domain/AboutSarvozError.h"
#include "features/sarvoz/presentation/SarvozBloc.h"
#include "utils/Localization.h"

namespace about_sarvoz_test {

namespace {

// Runs SQL on a database file, creating it when needed.
void execute(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << (error ? error : "");
}

// The section over a throw-away support folder and the about database the application
// delivers (or another asset).
class AboutSarvozTest : public ::testing::Test {
protected:
    void TearDown() override { Localization::instance().init(nullptr); }

    QString databasePath() const { return support.filePath("support/sarvoz.db"); }

    std::unique_ptr<AboutSarvozDataSource> dataSource(
        const QString& asset = AboutSarvozDataSource::kAssetPath) {
        return std::make_unique<AboutSarvozDataSource>(
            asset, [this] { return support.filePath("support"); });
    }

    // A started section machine over a fresh data source; waits for the database read.
    struct Section {
        std::unique_ptr<AboutSarvozDataSource> source;
        std::unique_ptr<AboutSarvozRepositoryImpl> repository;
        std::unique_ptr<SarvozBloc> bloc;
    };
    Section started(const QString& asset = AboutSarvozDataSource::kAssetPath) {
        Section section;
        section.source = dataSource(asset);
        section.repository = std::make_unique<AboutSarvozRepositoryImpl>(*section.source);
        section.bloc = std::make_unique<SarvozBloc>(*section.repository);
        section.bloc->start();
        EXPECT_TRUE(waitUntil([&] {
            return !section.bloc->state().aboutList.isEmpty() ||
                   section.bloc->status() == SarvozStatus::failure;
        }));
        return section;
    }

    TempFolder support;
};

}  // namespace

TEST_F(AboutSarvozTest, TheDeliveredDatabaseIsCopiedOnceAndNeverReplaced) {
    const auto first = started();
    ASSERT_EQ(first.bloc->status(), SarvozStatus::initial);
    const QList<AboutSarvozEntity> delivered = first.bloc->state().aboutList;
    ASSERT_GE(delivered.size(), 5);
    for (const AboutSarvozEntity& section : delivered) {
        EXPECT_FALSE(section.title.isEmpty() || section.text.isEmpty() ||
                     section.titleRu.isEmpty() || section.textRu.isEmpty())
            << section.id;
    }
    ASSERT_TRUE(QFileInfo::exists(databasePath()));
    EXPECT_FALSE(QFileInfo::exists(databasePath() + ".part"));

    // A changed file stays as it is...
    execute(databasePath(), "UPDATE sarvoz SET title = 'Ўзгарган' WHERE id = 1");
    EXPECT_EQ(started().bloc->state().aboutList.first().title, "Ўзгарган");

    // ...and a deleted one is copied again.
    ASSERT_TRUE(QFile::remove(databasePath()));
    EXPECT_EQ(started().bloc->state().aboutList, delivered);
}

TEST_F(AboutSarvozTest, AMissingOrUnreadableDatabaseGivesTheFailureState) {
    // No file in the support folder and no asset to copy.
    auto noAsset = started(support.filePath("absent.db"));
    EXPECT_EQ(noAsset.bloc->state(), (SarvozState{SarvozStatus::failure, {}, 0, "", {}}));
    EXPECT_FALSE(QFileInfo::exists(databasePath()));

    // A file that is no database, or one without the table: never replaced, still a failure.
    support.write("support/sarvoz.db", "these bytes are no SQLite database");
    EXPECT_EQ(started().bloc->status(), SarvozStatus::failure);
    EXPECT_EQ(support.read("support/sarvoz.db"), "these bytes are no SQLite database");

    QFile::remove(databasePath());
    execute(databasePath(), "CREATE TABLE other (id INTEGER)");
    EXPECT_EQ(started().bloc->status(), SarvozStatus::failure);

    // The other events still work in the failure state.
    auto section = started(support.filePath("absent.db"));
    section.bloc->search("  kitob ");
    section.bloc->changePage(SarvozPageEnum::readingSystem);
    ASSERT_TRUE(
        waitUntil([&] { return section.bloc->pageEnum() == SarvozPageEnum::readingSystem; }));
    EXPECT_EQ(section.bloc->query(), "kitob");
    EXPECT_EQ(section.bloc->sectionTitle(), "");
    EXPECT_EQ(section.bloc->sectionText(), "");
}

TEST_F(AboutSarvozTest, NullColumnsTakeTheirDefaultsAndRowsKeepTheDatabaseOrder) {
    const QString asset = support.filePath("asset.db");
    execute(asset,
            "CREATE TABLE sarvoz (id INTEGER, title TEXT, text TEXT, title_ru TEXT, "
            "text_ru TEXT, extra TEXT);"
            "INSERT INTO sarvoz VALUES (7, 'Етти', 'Матн', NULL, NULL, 'x');"
            "INSERT INTO sarvoz VALUES (NULL, NULL, NULL, 'Пусто', NULL, NULL);"
            "INSERT INTO sarvoz VALUES (3, 'Уч', NULL, 'Три', 'Текст', NULL);");
    auto source = dataSource(asset);
    await(source->openDatabase());
    const QList<AboutSarvozModel> rows = source->getAboutList();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (AboutSarvozModel(AboutSarvozEntity{7, "Етти", "Матн", "", ""})));
    EXPECT_EQ(rows[1], (AboutSarvozModel(AboutSarvozEntity{0, "", "", "Пусто", ""})));
    EXPECT_EQ(rows[2].toMap().dump(),
              R"({"id":3,"title":"Уч","text":"","title_ru":"Три","text_ru":"Текст"})");
}

TEST_F(AboutSarvozTest, TextsFollowTheInterfaceLanguage) {
    auto section = started();
    SarvozBloc& bloc = *section.bloc;
    const AboutSarvozEntity second = bloc.state().aboutList.at(1);
    bloc.selectAbout(1);
    ASSERT_TRUE(waitUntil([&] { return bloc.index() == 1; }));

    struct Case {
        const char* locale;
        QString sideTitle;
        QString text;
    };
    const Case cases[] = {
        {"ru_RU", second.titleRu, second.textRu},
        {"uz_RU", second.title, second.text},
        {"uz_UZ", second.getTitle("uz"), second.getText("uz")},
    };
    for (const Case& c : cases) {
        Localization::instance().setLocale(c.locale);
        EXPECT_EQ(bloc.sectionTitles().at(1), c.sideTitle) << c.locale;
        EXPECT_EQ(bloc.sectionText(), c.text) << c.locale;
    }
    // Under Uzbek Latin the Uzbek texts are shown in Latin script; the page title is the
    // Uzbek title in every language.
    EXPECT_EQ(bloc.sectionTitles().at(1), "Ijod yoʻli");
    EXPECT_EQ(bloc.sectionTitle(), "Ijod yoʻli");
    Localization::instance().setLocale("ru_RU");
    EXPECT_EQ(bloc.sectionTitle(), "Ижод йўли");

    // The search is highlighted in the script the text is shown in.
    Localization::instance().setLocale("uz_RU");
    bloc.search(" kitob  ");
    ASSERT_TRUE(waitUntil([&] { return bloc.query() == "kitob"; }));
    EXPECT_EQ(bloc.highlightQuery(), "китоб");
    Localization::instance().setLocale("uz_UZ");
    EXPECT_EQ(bloc.highlightQuery(), "kitob");

    // A selection outside the list shows nothing rather than failing.
    bloc.selectAbout(99);
    ASSERT_TRUE(waitUntil([&] { return bloc.index() == 99; }));
    EXPECT_EQ(bloc.sectionText(), "");
}

}  // namespace about_sarvoz_test
