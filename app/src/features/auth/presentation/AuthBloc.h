#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QString>
#include <QVariant>
#include <chrono>
#include <functional>
#include <optional>

#include "core/bloc/Bloc.h"
#include "core/data/AppConfig.h"
#include "core/errors/ServerFailure.h"
#include "core/qml/EngineObjects.h"
#include "core/usecases/Clock.h"
#include "features/auth/domain/AuthRepository.h"
#include "features/auth/presentation/AuthEvent.h"
#include "features/auth/presentation/AuthState.h"

class UrlLauncher;
class UuidGenerator;

// What the session state machine takes from its surroundings; every empty entry has a default.
struct AuthBlocEnvironment {
    Clock* clock = nullptr;                  // the system clock
    std::function<QString()> appVersion;     // DeviceInfoService's version text
    UuidGenerator* uuidGenerator = nullptr;  // the registry's, else Qt's random UUIDs
    UrlLauncher* urlLauncher = nullptr;      // the registry's
    std::optional<AppConfig> config;         // AppConfig::current()
};

// The session for the whole run: signs in and out, registers, confirms codes, resets the
// password, changes the username, deletes the account. The signed-in session ("token" and
// "user") is kept in the settings box and restored by UserChecked.
//
// Handlers run concurrently: a handler waiting for the server does not hold back the next
// event, which is how a social sign-in's polling sees its cancellation. Logout, Deleted and
// ConfirmationDelete are ignored while a request is in progress.
//
// From QML: read the properties, call the invokable methods. Account requests take two
// JavaScript functions, onSuccess() and onError(message); either may be left out. The token is
// never exposed to QML.
//
//     authBloc.login(name.text, password.text, function() { ... }, function(message) { ... })
class AuthBloc : public BLOC_BASE(AuthEvent, AuthState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)
    // True while a request runs: the screens' main buttons show a spinner.
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    // The username a pending confirmation works on.
    Q_PROPERTY(QString username READ username NOTIFY stateChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY stateChanged)
    Q_PROPERTY(bool authenticated READ authenticated NOTIFY stateChanged)
    // The signed-in user, or null: {username, firstName, lastName, isSpecial, isSocial}.
    Q_PROPERTY(QVariant user READ user NOTIFY stateChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static AuthBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<AuthBloc>(engine);
    }

    static constexpr int kSocialPollAttempts = 60;
    static constexpr std::chrono::milliseconds kSocialPollInterval{3000};
    static inline const QString kCancelledText = QStringLiteral("Cancelled");

    explicit AuthBloc(AuthRepository& repository, AuthBlocEnvironment environment = {},
                      QObject* parent = nullptr);

    SubmissionStatusNs::SubmissionStatus status() const { return state().status; }
    bool busy() const { return isInProgress(state().status); }
    QString username() const { return state().username; }
    bool signedIn() const { return state().user.has_value(); }
    bool authenticated() const {
        return state().authenticationStatus == AuthenticationStatus::authenticated;
    }
    QVariant user() const;

    // The address of the service's authorization page for one sign-in.
    QString socialSignInAddress(SSOEnum type, const QString& state) const;

    // "email", "phone" or "": what kind of username a text is.
    Q_INVOKABLE QString usernameType(const QString& text) const;

    Q_INVOKABLE void checkUser() { add(AuthEvents::UserChecked{}); }
    // The sign-in form: the texts as typed, with the form's fixed version.
    Q_INVOKABLE void login(const QString& username, const QString& password,
                           const QJSValue& onSuccess = QJSValue(),
                           const QJSValue& onError = QJSValue());
    // {username, password, confirmPassword, firstName, lastName, city}, each trimmed.
    Q_INVOKABLE void registerAccount(const QVariantMap& model,
                                     const QJSValue& onSuccess = QJSValue(),
                                     const QJSValue& onError = QJSValue());
    Q_INVOKABLE void confirmRegister(const QVariantMap& model, const QString& code,
                                     const QJSValue& onSuccess = QJSValue(),
                                     const QJSValue& onError = QJSValue());
    Q_INVOKABLE void logout(const QJSValue& onSuccess = QJSValue(),
                            const QJSValue& onError = QJSValue());
    Q_INVOKABLE void forgotPassword(const QString& username, const QJSValue& onSuccess = QJSValue(),
                                    const QJSValue& onError = QJSValue());
    Q_INVOKABLE void confirmPassword(const QString& code, const QJSValue& onSuccess = QJSValue(),
                                     const QJSValue& onError = QJSValue());
    // The new password dialog sends its trimmed password as both the password and the old one.
    Q_INVOKABLE void resetPassword(const QString& password, const QJSValue& onSuccess = QJSValue(),
                                   const QJSValue& onError = QJSValue());
    // Makes a fresh state text, opens the service's authorization page in the browser and
    // gives the state text ("" for an unknown service name).
    Q_INVOKABLE QString openSocialSignIn(const QString& service);
    Q_INVOKABLE void socialLogin(const QString& service, const QString& state,
                                 const QJSValue& onSuccess = QJSValue(),
                                 const QJSValue& onError = QJSValue());
    Q_INVOKABLE void cancelSocialLogin() { add(AuthEvents::SocialLoginCancelled{}); }
    // Moves the signed-in user to the trimmed new username.
    Q_INVOKABLE void changeUsername(const QString& newUsername, const QString& password,
                                    const QJSValue& onSuccess = QJSValue(),
                                    const QJSValue& onError = QJSValue());
    Q_INVOKABLE void confirmChangingUsername(const QString& code,
                                             const QJSValue& onSuccess = QJSValue(),
                                             const QJSValue& onError = QJSValue());
    Q_INVOKABLE void deleteAccount(const QJSValue& onSuccess = QJSValue(),
                                   const QJSValue& onError = QJSValue());
    Q_INVOKABLE void confirmDelete(const QString& code, const QJSValue& onSuccess = QJSValue(),
                                   const QJSValue& onError = QJSValue());

signals:
    // The application reloads the shop for the new user on this.
    void authenticationStatusChanged();

protected:
    QCoro::Task<> onEvent(AuthEvent event) override;

private:
    QCoro::Task<> handle(AuthEvents::UserChecked event);
    QCoro::Task<> handle(AuthEvents::Login event);
    QCoro::Task<> handle(AuthEvents::Register event);
    QCoro::Task<> handle(AuthEvents::Logout event);
    QCoro::Task<> handle(AuthEvents::ForgotPassword event);
    QCoro::Task<> handle(AuthEvents::ConfirmPassword event);
    QCoro::Task<> handle(AuthEvents::ConfirmRegister event);
    QCoro::Task<> handle(AuthEvents::ResetPassword event);
    QCoro::Task<> handle(AuthEvents::SocialLogin event);
    QCoro::Task<> handle(AuthEvents::SocialLoginCancelled event);
    QCoro::Task<> handle(AuthEvents::UsernameChanged event);
    QCoro::Task<> handle(AuthEvents::ConfirmChangingUsername event);
    QCoro::Task<> handle(AuthEvents::Deleted event);
    QCoro::Task<> handle(AuthEvents::ConfirmationDelete event);

    // Stores the session, then publishes the signed-in state and calls onSuccess.
    QCoro::Task<> signIn(UserModel user, AuthCallbacks callbacks);
    QCoro::Task<> signOut();
    void emitStatus(SubmissionStatus status);
    void fail(const Failure& failure, const AuthCallbacks& callbacks);
    QString appVersion() const;
    Clock& clock() const;

    AuthRepository& repository_;
    AuthBlocEnvironment environment_;
    AppConfig config_;
    // Counts cancellations, so a polling loop also stops when a newer sign-in has replaced
    // the cancelled state before the loop looked at it.
    quint64 socialCancellations_ = 0;
};
