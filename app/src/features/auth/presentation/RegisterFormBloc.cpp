#include "features/auth/presentation/RegisterFormBloc.h"

#include "utils/AppValidators.h"

using namespace RegisterFormEvents;

namespace {

ValueObjectModel field(const QString& text, std::optional<QString> error) {
    ValueObjectModel model;
    model.value = text;
    model.error = std::move(error);
    return model;
}

}  // namespace

RegisterFormBloc::RegisterFormBloc(Clock* clock, QObject* parent)
    : Bloc(RegisterFormState{}, parent), clock_(clock ? clock : &SystemClock::instance()) {}

void RegisterFormBloc::checkFields(bool checkCredentials, bool skipConfirmPassword,
                                   const QJSValue& onValid) {
    std::function<void()> callback;
    if (onValid.isCallable())
        callback = [onValid] { onValid.call(); };
    add(CheckFields{checkCredentials, skipConfirmPassword, std::move(callback)});
}

QCoro::Task<> RegisterFormBloc::onEvent(RegisterFormEvent event) {
    RegisterFormState next = state();
    if (auto* e = std::get_if<UsernameChanged>(&event)) {
        next.username = field(e->text, AppValidators::usernameValidator(e->text));
    } else if (auto* e = std::get_if<PasswordChanged>(&event)) {
        next.password = field(e->text, AppValidators::passwordValidator(e->text));
    } else if (auto* e = std::get_if<ConfirmPasswordChanged>(&event)) {
        next.confirmPassword = field(
            e->text, AppValidators::confirmPasswordValidator(state().password.value, e->text));
    } else if (auto* e = std::get_if<NameChanged>(&event)) {
        next.name = field(e->text, AppValidators::nameValidator(e->text));
    } else if (auto* e = std::get_if<LastNameChanged>(&event)) {
        next.lastName = field(e->text, AppValidators::lastNameValidator(e->text));
    } else {
        co_await runCheck(std::get<CheckFields>(std::move(event)));
        co_return;
    }
    emitState(next);
}

QCoro::Task<> RegisterFormBloc::runCheck(CheckFields event) {
    const RegisterFormState current = state();
    if (event.checkCredentials) {
        add(UsernameChanged{current.username.value});
        add(PasswordChanged{current.password.value});
        if (!event.skipConfirmPassword)
            add(ConfirmPasswordChanged{current.confirmPassword.value});
    } else {
        add(NameChanged{current.name.value});
        add(LastNameChanged{current.lastName.value});
    }
    // The change events above are handled in the meantime.
    co_await clock_->sleep(kCheckDelay);
    const RegisterFormState& checked = state();
    const bool valid =
        event.checkCredentials
            ? !checked.username.error && !checked.password.error && !checked.confirmPassword.error
            : !checked.name.error && !checked.lastName.error;
    if (valid && event.onValid)
        event.onValid();
}
