/*
 * Checks how the interface language is chosen, remembered and used for text look-ups. The fixture
 * writes three small translation files and keeps the saved locale in memory; a test passes both to
 * init() and then asks for texts. The last test leaves the service out and compares the keys of
 * the program's own translation files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <set>
#include <string>

#include "TempFolder.h"
#include "platform/LocalePreference.h"
#include "utils/Localization.h"
#include "utils/TranslationLoader.h"

namespace localization_test {

namespace {

class MemoryLocalePreference : public LocalePreference {
public:
    QString saved;
    QString savedLocale() const override { return saved; }
    void saveLocale(const QString& locale) override { saved = locale; }
};

class LocalizationTest : public ::testing::Test {
protected:
    // File names use a hyphen where locales use an underscore: "uz_UZ" reads uz-UZ.json. Only that
    // file has "nav.update", which the missing-key test relies on.
    void SetUp() override {
        translations.write("uz-UZ.json",
                           R"({"nav": {"books": "Kitoblar", "update": "Yangilash {}"}})");
        translations.write("uz-RU.json", R"({"nav": {"books": "Китоблар"}})");
        translations.write("ru-RU.json", R"({"nav": {"books": "Книги"}})");
    }
    // The service keeps the pointer given to init() and writes to it in setLocale(). It has to be
    // released here, before the preference member is destroyed.
    void TearDown() override {
        // Leave the process-wide service on the program's own files.
        Localization::instance().init(nullptr);
    }
    TempFolder translations;
    MemoryLocalePreference preference;
    Localization& localization = Localization::instance();
};

}  // namespace

TEST_F(LocalizationTest, StartsInUzbekLatinAndRemembersTheChosenLanguage) {
    localization.init(&preference, translations.path());
    EXPECT_EQ(localization.locale(), "uz_UZ");
    EXPECT_EQ(localization.text("nav.books"), "Kitoblar");

    localization.setLocale("ru_RU");
    EXPECT_EQ(localization.text("nav.books"), "Книги");
    EXPECT_EQ(preference.saved, "ru_RU");

    localization.init(&preference, translations.path());  // the next start
    EXPECT_EQ(localization.locale(), "ru_RU");
}

// An unsupported saved value differs from none at all: "en_US" leads to uz_RU, an empty preference
// to uz_UZ.
TEST_F(LocalizationTest, UnsupportedSavedLocaleFallsBackToUzbekCyrillic) {
    preference.saved = "en_US";
    localization.init(&preference, translations.path());
    EXPECT_EQ(localization.locale(), "uz_RU");
    EXPECT_EQ(localization.text("nav.books"), "Китоблар");
}

TEST_F(LocalizationTest, LooksUpGroupKeysWithArgumentsAndShowsMissingKeys) {
    localization.init(&preference, translations.path());
    EXPECT_EQ(localization.text("nav.update", {"2.0.4"}), "Yangilash 2.0.4");
    EXPECT_EQ(localization.text("nav.missing"), "nav.missing");
    EXPECT_EQ(localization.text("nav"), "nav");  // a group is not a text
    localization.setLocale("uz_RU");
    EXPECT_EQ(localization.text("nav.update"), "nav.update");  // no look-up in another file
}

TEST(TranslationFiles, AllThreeLanguagesHaveTheSameKeys) {
    // Flattens a file into "group.key" names, such as "nav.books", so whole languages can be
    // compared as sets. Each text must also be a string that is not empty.
    auto keysOf = [](const QString& locale) {
        std::set<std::string> keys;
        auto json = TranslationLoader::load(":/assets/translations", locale);
        EXPECT_TRUE(json.has_value()) << locale.toStdString();
        // A fatal assertion cannot be used in a lambda that returns a value, so a failed load is
        // recorded above and ends here with an empty set.
        if (!json)
            return keys;
        for (const auto& [group, texts] : json->items()) {
            EXPECT_TRUE(texts.is_object()) << group;
            for (const auto& [key, text] : texts.items()) {
                EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty())
                    << locale.toStdString() << " " << group << "." << key;
                keys.insert(group + "." + key);
            }
        }
        return keys;
    };
    const auto latin = keysOf("uz_UZ");
    // Three files without keys would agree with each other, so equality alone is not enough.
    EXPECT_FALSE(latin.empty());
    EXPECT_EQ(keysOf("uz_RU"), latin);
    EXPECT_EQ(keysOf("ru_RU"), latin);
}

}  // namespace localization_test
