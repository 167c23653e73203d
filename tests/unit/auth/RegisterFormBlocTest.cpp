#include <gtest/gtest.h>

#include "AsyncTest.h"
#include "VirtualClock.h"
#include "features/auth/presentation/RegisterFormBloc.h"
#include "utils/Localization.h"

namespace register_form_bloc_test {

using namespace RegisterFormEvents;
using namespace std::chrono_literals;

namespace {

class RegisterFormBlocTest : public ::testing::Test {
protected:
    RegisterFormBlocTest() { Localization::instance().init(nullptr); }

    // Sends the check; gives whether onValid came. Exactly one of onValid and onInvalid comes,
    // and only after the 100 ms wait.
    bool run(CheckFields event) {
        int valid = 0;
        int invalid = 0;
        event.onValid = [&] { ++valid; };
        event.onInvalid = [&] { ++invalid; };
        form.add(std::move(event));
        drainEvents();
        EXPECT_EQ(valid + invalid, 0);
        EXPECT_EQ(clock.pendingSleepers(), 1);
        clock.advance(99ms);
        EXPECT_EQ(valid + invalid, 0);
        clock.advance(1ms);
        drainEvents();
        EXPECT_EQ(valid + invalid, 1);
        return valid == 1;
    }
    bool check(bool checkCredentials, bool skipConfirmPassword) {
        return run(CheckFields{checkCredentials, skipConfirmPassword});
    }
    bool checkOnly(QStringList fields) { return run(CheckFields{.only = std::move(fields)}); }

    void type(RegisterFormEvent event) {
        form.add(std::move(event));
        drainEvents();
    }

    static QString text(const char* key) { return Localization::instance().text(key); }

    VirtualClock clock;
    RegisterFormBloc form{&clock};
};

}  // namespace

TEST_F(RegisterFormBlocTest, CheckFieldsRevalidatesTheCredentialsBeforeCallingOnValid) {
    // Untouched fields have no error until they are checked.
    EXPECT_FALSE(check(true, true));
    EXPECT_EQ(form.usernameError(), text("toast.emptyField"));
    EXPECT_EQ(form.passwordError(), text("toast.emptyField"));
    EXPECT_EQ(form.confirmPasswordError(), "");

    type(UsernameChanged{"+998 90 12345 67"});
    type(PasswordChanged{"secret1"});
    EXPECT_EQ(form.usernameError(), "");
    EXPECT_TRUE(check(true, true));

    // Registration also checks the confirmation, against the current password.
    type(ConfirmPasswordChanged{"secret2"});
    EXPECT_EQ(form.confirmPasswordError(), text("reg.invalid_pass"));
    EXPECT_FALSE(check(true, false));
    type(PasswordChanged{"secret2"});
    EXPECT_TRUE(check(true, false));
    EXPECT_EQ(form.confirmPasswordError(), "");
}

TEST_F(RegisterFormBlocTest, CheckFieldsOfTheSecondStepLooksOnlyAtTheNames) {
    type(NameChanged{"A"});
    EXPECT_FALSE(check(false, false));
    EXPECT_EQ(form.nameError(), text("reg.enter_first"));
    EXPECT_EQ(form.lastNameError(), text("toast.emptyField"));
    EXPECT_EQ(form.usernameError(), "");  // the credentials are another step's

    type(NameChanged{"Aziz"});
    type(LastNameChanged{"Karimov"});
    EXPECT_TRUE(check(false, false));
}

// Forms with only some of the fields (forgotten password, new password) check just those.
TEST_F(RegisterFormBlocTest, CheckOnlyLooksAtTheNamedFields) {
    type(PasswordChanged{"secret1"});
    type(ConfirmPasswordChanged{"secret1"});
    EXPECT_TRUE(checkOnly({"password", "confirmPassword"}));
    EXPECT_EQ(form.usernameError(), "");  // not looked at

    EXPECT_FALSE(checkOnly({"username"}));
    EXPECT_EQ(form.usernameError(), text("toast.emptyField"));

    // The confirmation is checked against the password as it is now.
    type(PasswordChanged{"short"});
    EXPECT_FALSE(checkOnly({"password", "confirmPassword"}));
    EXPECT_EQ(form.passwordError(), text("login.enter_password"));
    EXPECT_EQ(form.confirmPasswordError(), text("reg.invalid_pass"));
}

}  // namespace register_form_bloc_test
