/*
 * Checks the form validators and the recognition of username kinds with two tables of inputs and
 * expected results. A validator answers with nothing for valid input or with a translated message,
 * so the first table names translation keys and resolves them when it is checked. The second table
 * feeds each text to both getUsernameType and isEmail, which must agree on what an e-mail address
 * is.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "features/auth/domain/UsernameType.h"
#include "utils/AppValidators.h"
#include "utils/Localization.h"

namespace app_validators_test {

namespace {

// The call is wrapped in a closure so that validators with one argument and with two fit the same
// table. Nothing is validated until the loop runs the closure.
struct ValidatorCase {
    const char* name;
    std::function<std::optional<QString>()> validate;
    const char* expectedKey;  // nullptr: valid
};

using V = AppValidators;

}  // namespace

TEST(AppValidatorsTest, FieldRulesOfTheAccountForms) {
    Localization::instance().init(nullptr);
    // For phones the deciding part is a run of five digits once one plus is dropped. "+998 90
    // 12345 67" has 12345 and passes; "1234+5" becomes 12345 and passes; "+1234+5" becomes 1234+5,
    // whose longest run is four, and fails.
    const std::vector<ValidatorCase> cases = {
        {"empty username", [] { return V::usernameValidator(""); }, "toast.emptyField"},
        {"blank username", [] { return V::usernameValidator("   "); }, "toast.emptyField"},
        {"phone with plus and groups", [] { return V::usernameValidator("+998 90 12345 67"); },
         nullptr},
        {"phone without five digits in a row",
         [] { return V::usernameValidator("+998 90 123 45 67"); }, "login.enter_email_phone"},
        {"only the first plus is removed", [] { return V::usernameValidator("1234+5"); }, nullptr},
        {"second plus stays", [] { return V::usernameValidator("+1234+5"); },
         "login.enter_email_phone"},
        {"three letters", [] { return V::usernameValidator("abc"); }, "login.enter_email_phone"},
        {"e-mail", [] { return V::usernameValidator("a@b.cd"); }, nullptr},
        {"e-mail is not trimmed", [] { return V::usernameValidator(" a@b.cd"); },
         "login.enter_email_phone"},
        {"empty password", [] { return V::passwordValidator(""); }, "toast.emptyField"},
        {"blank password", [] { return V::passwordValidator("      "); }, "toast.emptyField"},
        {"five characters and blanks", [] { return V::passwordValidator("  12345  "); },
         "login.enter_password"},
        {"six characters", [] { return V::passwordValidator(" 123456 "); }, nullptr},
        {"blank confirmation", [] { return V::confirmPasswordValidator("secret1", " "); },
         "toast.emptyField"},
        {"confirmation equal when trimmed",
         [] { return V::confirmPasswordValidator("secret1 ", " secret1"); }, nullptr},
        {"different confirmation", [] { return V::confirmPasswordValidator("secret1", "secret2"); },
         "reg.invalid_pass"},
        {"blank first name", [] { return V::nameValidator(" "); }, "toast.emptyField"},
        {"one-letter first name", [] { return V::nameValidator(" A "); }, "reg.enter_first"},
        {"two-letter first name", [] { return V::nameValidator("Al"); }, nullptr},
        {"empty last name", [] { return V::lastNameValidator(""); }, "toast.emptyField"},
        {"one-letter last name", [] { return V::lastNameValidator("K"); }, "reg.enter_last"},
        {"two-letter last name", [] { return V::lastNameValidator("Ko"); }, nullptr},
    };
    for (const ValidatorCase& c : cases) {
        // The key goes through the same Localization the validators' messages are compared with,
        // so the table does not depend on the wording of a language. A null key becomes an empty
        // optional, which makes an unexpected message fail too.
        const std::optional<QString> expected =
            c.expectedKey ? std::optional(Localization::instance().text(c.expectedKey))
                          : std::nullopt;
        EXPECT_EQ(c.validate(), expected) << c.name;
    }
}

TEST(AppValidatorsTest, UsernameKinds) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"998901234567", "phone"},     // twelve digits
        {"tel. 9989012345", "phone"},  // seven digits in a row anywhere
        {"12345", ""},                 // fewer than seven
        {"+998 90 123 45 67", ""},     // groups too short
        {"a@b.cd", "email"},           // one-letter local part, two-label domain
        {"Aziz.Karimov@Mail.Example.UZ", "email"},
        {"\"aziz karimov\"@example.uz", "email"},
        {"aziz@[192.168.0.1]", "email"},
        {"a@b.c", ""},              // top-level label too short
        {"aziz@example.uz\n", ""},  // the end of the text is the end of the address
        {"aziz karimov@example.uz", ""},
        {"a@b.cd 1234567", "phone"},
    };
    for (const auto& [text, kind] : cases) {
        EXPECT_EQ(getUsernameType(text), kind) << text.toStdString();
        EXPECT_EQ(isEmail(text), kind == "email") << text.toStdString();
    }
}

}  // namespace app_validators_test
