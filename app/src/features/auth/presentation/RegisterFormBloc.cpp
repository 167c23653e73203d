/*
 * Keeps the texts and validation errors of one account form and decides whether they pass before a
 * submit. A change event copies the state, replaces one field with the new text and its
 * validator's error, and emits the result. A check takes the same path: it sends the stored texts
 * back in as change events, waits kCheckDelay, then reads the errors from the fresh state and
 * calls at most one of its two callbacks.
 */
#include "features/auth/presentation/RegisterFormBloc.h"

#include <algorithm>

#include "utils/AppValidators.h"

using namespace RegisterFormEvents;

namespace {

ValueObjectModel field(const QString& text, std::optional<QString> error) {
    ValueObjectModel model;
    model.value = text;
    model.error = std::move(error);
    return model;
}

// Gives an empty function for anything not callable, such as an argument left out in QML, so
// report() can test it first. The lambda holds its own copy of the QJSValue because the call comes
// after the wait.
std::function<void()> callable(const QJSValue& function) {
    if (!function.isCallable())
        return nullptr;
    return [function] { function.call(); };
}

}  // namespace

// Only the pointer is kept, so a clock passed in has to outlive this object.
RegisterFormBloc::RegisterFormBloc(Clock* clock, QObject* parent)
    : Bloc(RegisterFormState{}, parent), clock_(clock ? clock : &SystemClock::instance()) {}

void RegisterFormBloc::checkFields(bool checkCredentials, bool skipConfirmPassword,
                                   const QJSValue& onValid, const QJSValue& onInvalid) {
    add(CheckFields{checkCredentials, skipConfirmPassword, callable(onValid), callable(onInvalid)});
}

void RegisterFormBloc::checkOnly(const QStringList& fields, const QJSValue& onValid,
                                 const QJSValue& onInvalid) {
    // With `only` set, runCheck() hands over to runCheckOf(), and the two flags left at their
    // defaults have no effect.
    add(CheckFields{
        .onValid = callable(onValid), .onInvalid = callable(onInvalid), .only = fields});
}

QCoro::Task<> RegisterFormBloc::onEvent(RegisterFormEvent event) {
    RegisterFormState next = state();
    if (auto* e = std::get_if<UsernameChanged>(&event)) {
        next.username = field(e->text, AppValidators::usernameValidator(e->text));
    } else if (auto* e = std::get_if<PasswordChanged>(&event)) {
        next.password = field(e->text, AppValidators::passwordValidator(e->text));
    } else if (auto* e = std::get_if<ConfirmPasswordChanged>(&event)) {
        // The confirmation is judged against the password stored at this moment.
        next.confirmPassword = field(
            e->text, AppValidators::confirmPasswordValidator(state().password.value, e->text));
    } else if (auto* e = std::get_if<NameChanged>(&event)) {
        next.name = field(e->text, AppValidators::nameValidator(e->text));
    } else if (auto* e = std::get_if<LastNameChanged>(&event)) {
        next.lastName = field(e->text, AppValidators::lastNameValidator(e->text));
    } else {
        // CheckFields is the one alternative left. It returns before emitState(), because `next`
        // was copied before the wait and would overwrite the fields re-validated meanwhile.
        co_await runCheck(std::get<CheckFields>(std::move(event)));
        co_return;
    }
    emitState(next);
}

QCoro::Task<> RegisterFormBloc::runCheck(CheckFields event) {
    const RegisterFormState current = state();
    if (event.only) {
        co_await runCheckOf(*event.only, std::move(event));
        co_return;
    }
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
    const bool elapsed = co_await clock_->sleep(kCheckDelay);
    // An unfinished sleep ends the check with neither callback called.
    if (!elapsed)
        co_return;
    // Read again after the wait: `current` still holds the errors from before the re-validation.
    const RegisterFormState& checked = state();
    const bool valid =
        event.checkCredentials
            ? !checked.username.error && !checked.password.error && !checked.confirmPassword.error
            : !checked.name.error && !checked.lastName.error;
    report(valid, event);
}

void RegisterFormBloc::report(bool valid, const CheckFields& event) {
    if (valid && event.onValid)
        event.onValid();
    else if (!valid && event.onInvalid)
        event.onInvalid();
}

// Sends one change event for each listed name, then passes if none of those fields has an error.
// For ["password", "confirmPassword"] that is two events and two errors looked at; an error on the
// username does not count.
QCoro::Task<> RegisterFormBloc::runCheckOf(QStringList fields, CheckFields event) {
    const RegisterFormState current = state();
    for (const QString& name : fields) {
        if (name == QLatin1String("username"))
            add(UsernameChanged{current.username.value});
        else if (name == QLatin1String("password"))
            add(PasswordChanged{current.password.value});
        else if (name == QLatin1String("confirmPassword"))
            add(ConfirmPasswordChanged{current.confirmPassword.value});
        else if (name == QLatin1String("name"))
            add(NameChanged{current.name.value});
        else if (name == QLatin1String("lastName"))
            add(LastNameChanged{current.lastName.value});
    }
    const bool elapsed = co_await clock_->sleep(kCheckDelay);
    if (!elapsed)
        co_return;
    const RegisterFormState& checked = state();
    const auto hasError = [&checked](const QString& name) {
        if (name == QLatin1String("username"))
            return checked.username.error.has_value();
        if (name == QLatin1String("password"))
            return checked.password.error.has_value();
        if (name == QLatin1String("confirmPassword"))
            return checked.confirmPassword.error.has_value();
        if (name == QLatin1String("name"))
            return checked.name.error.has_value();
        if (name == QLatin1String("lastName"))
            return checked.lastName.error.has_value();
        // An unknown name sent no event and counts as valid; an empty list passes too.
        return false;
    };
    report(std::none_of(fields.cbegin(), fields.cend(), hasError), event);
}
