/*
 * Checks the helpers that show a text in the script of the interface language. The locale lives in
 * the process-wide Localization service, not in an argument, so each test sets it before calling a
 * helper and the fixture puts the old one back.
 */
#include <gtest/gtest.h>

#include <QString>

#include "core/extensions/StringExtension.h"
#include "utils/Localization.h"

namespace string_extension_test {

namespace {

// Each test picks the interface locale; the one before is restored afterwards.
class StringExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Localization::instance().locale(); }
    void TearDown() override { Localization::instance().setLocale(saved_); }
    static void useLocale(const char* locale) {
        Localization::instance().setLocale(QString::fromLatin1(locale));
    }

private:
    QString saved_;
};

const QString kCyrillic = QStringLiteral(u"Ташкент");
const QString kLatin = QStringLiteral("Tashkent");

}  // namespace

// Conversion needs both conditions: the uz_UZ locale and an item in Uzbek. A Russian item stays
// Cyrillic even in the Latin interface.
TEST_F(StringExtensionTest, TranslateConvertsUzbekItemsOnlyInTheLatinLocale) {
    struct Case {
        const char* locale;
        const char* lang;
        QString expected;
    };
    const Case cases[] = {
        {"uz_UZ", "uz", kLatin},    {"uz_UZ", "ru", kCyrillic}, {"uz_RU", "uz", kCyrillic},
        {"uz_RU", "ru", kCyrillic}, {"ru_RU", "uz", kCyrillic}, {"ru_RU", "ru", kCyrillic},
    };
    for (const Case& c : cases) {
        useLocale(c.locale);
        EXPECT_EQ(translate(kCyrillic, QString::fromLatin1(c.lang)).toStdString(),
                  c.expected.toStdString())
            << c.locale << " " << c.lang;
    }
    useLocale("uz_UZ");
    EXPECT_EQ(translate(kCyrillic).toStdString(),
              kLatin.toStdString());  // items without a language count as Uzbek
}

TEST_F(StringExtensionTest, TranslateOfAnAbsentTextIsEmpty) {
    for (const char* locale : {"uz_UZ", "uz_RU"}) {
        useLocale(locale);
        for (const char* lang : {"uz", "ru"}) {
            const QString result = translate(QString(), QString::fromLatin1(lang));
            // A null input must come back as an empty string that is not null, whether or not the
            // locale converts.
            EXPECT_TRUE(result.isEmpty() && !result.isNull()) << locale << " " << lang;
        }
    }
}

// The part after the underscore decides: RU gives Cyrillic, UZ gives Latin. The input mixes both
// scripts, so each direction has something to convert and something to keep. The soft sign becomes
// ъ in Cyrillic and vanishes in Latin.
TEST_F(StringExtensionTest, ToCurrentLocaleFollowsTheCountryOfTheLocale) {
    const QString mixed = QStringLiteral(u"Toshkent сентябрь");
    for (const char* locale : {"uz_RU", "ru_RU"}) {
        useLocale(locale);
        EXPECT_EQ(toCurrentLocale(mixed).toStdString(), "Тошкэнт сентябръ") << locale;
    }
    useLocale("uz_UZ");
    EXPECT_EQ(toCurrentLocale(mixed).toStdString(), "Toshkent sentyabr");
}

}  // namespace string_extension_test
