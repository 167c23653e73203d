#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QString>
#include <chrono>

#include "core/bloc/Bloc.h"
#include "core/usecases/Clock.h"
#include "features/auth/presentation/RegisterFormEvent.h"
#include "features/auth/presentation/RegisterFormState.h"

// Field validation of one account form (each dialog owns its own). Every change stores the
// text and its validator's error; the form shows the error under the field.
//
// From QML (each account dialog makes its own `RegisterFormBloc {}`): set the fields on every
// change, and call checkFields before a submit; the optional second function is called when a
// field is invalid, so that the dialog knows the check has ended:
//     form.checkFields(true, true, function() { AuthBloc.login(...) }, function() { ... })
//     form.checkOnly(["password", "confirmPassword"], onValid, onInvalid)
class RegisterFormBloc : public BLOC_BASE(RegisterFormEvent, RegisterFormState) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY stateChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY stateChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(QString lastNameError READ lastNameError NOTIFY stateChanged)

public:
    // How long CheckFields waits for the change events it sends to be handled.
    static constexpr std::chrono::milliseconds kCheckDelay{100};

    explicit RegisterFormBloc(Clock* clock = nullptr, QObject* parent = nullptr);

    // "" when the field is valid.
    QString usernameError() const { return state().username.error.value_or(QString()); }
    QString passwordError() const { return state().password.error.value_or(QString()); }
    QString confirmPasswordError() const {
        return state().confirmPassword.error.value_or(QString());
    }
    QString nameError() const { return state().name.error.value_or(QString()); }
    QString lastNameError() const { return state().lastName.error.value_or(QString()); }

    Q_INVOKABLE void setUsername(const QString& text) {
        add(RegisterFormEvents::UsernameChanged{text});
    }
    Q_INVOKABLE void setPassword(const QString& text) {
        add(RegisterFormEvents::PasswordChanged{text});
    }
    Q_INVOKABLE void setConfirmPassword(const QString& text) {
        add(RegisterFormEvents::ConfirmPasswordChanged{text});
    }
    Q_INVOKABLE void setName(const QString& text) { add(RegisterFormEvents::NameChanged{text}); }
    Q_INVOKABLE void setLastName(const QString& text) {
        add(RegisterFormEvents::LastNameChanged{text});
    }
    Q_INVOKABLE void checkFields(bool checkCredentials, bool skipConfirmPassword,
                                 const QJSValue& onValid, const QJSValue& onInvalid = QJSValue());
    Q_INVOKABLE void checkOnly(const QStringList& fields, const QJSValue& onValid,
                               const QJSValue& onInvalid = QJSValue());

protected:
    QCoro::Task<> onEvent(RegisterFormEvent event) override;

private:
    QCoro::Task<> runCheck(RegisterFormEvents::CheckFields event);
    QCoro::Task<> runCheckOf(QStringList fields, RegisterFormEvents::CheckFields event);
    void report(bool valid, const RegisterFormEvents::CheckFields& event);

    Clock* clock_;
};
