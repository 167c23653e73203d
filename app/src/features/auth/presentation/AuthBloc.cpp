/*
 * Runs the account flows: QML-facing methods pack their arguments and JavaScript callbacks into
 * events, and the handler of each event type calls the repository, publishes states and runs a
 * callback. Two-step flows are joined by the username in the state: registering, asking for a
 * password or changing a username stores it, and the confirming step reads it back, so the first
 * step must have succeeded. Password and social sign-ins meet in signIn, which stores the session
 * before publishing it. Logout and confirmed deletion meet in signOut and then reset the state.
 */
#include "features/auth/presentation/AuthBloc.h"

#include <QUrl>
#include <QUuid>
#include <exception>
#include <type_traits>

#include "core/LogCategories.h"
#include "core/data/ServiceLocator.h"
#include "core/storage/AppPref.h"
#include "features/auth/data/AuthDataSource.h"
#include "features/auth/data/SocialAuthAddress.h"
#include "features/auth/domain/AuthRequestValues.h"
#include "features/auth/domain/UsernameType.h"
#include "platform/UrlLauncher.h"
#include "platform/UuidGenerator.h"
#include "services/DeviceInfoService.h"
#include "utils/Localization.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace AuthEvents;

// A value that is not callable, such as an argument left undefined in QML, leaves its function
// empty. Each lambda holds its own copy of the QJSValue, which keeps the JavaScript function alive
// while the request runs.
AuthCallbacks callbacksFrom(const QJSValue& onSuccess, const QJSValue& onError) {
    AuthCallbacks callbacks;
    if (onSuccess.isCallable())
        callbacks.onSuccess = [onSuccess] { onSuccess.call(); };
    if (onError.isCallable()) {
        callbacks.onError = [onError](const QString& message) {
            onError.call({QJSValue(message)});
        };
    }
    return callbacks;
}

// Gives null for a type nobody registered instead of calling get, so callers must test the
// pointer.
template <typename T>
T* fromRegistry() {
    return locator().isRegistered<T>() ? &locator().get<T>() : nullptr;
}

// Reads the form's camelCase keys, unlike the snake_case keys of the request body. A missing key
// gives an empty text. The type, os and version stay empty here; the Register handler fills them
// in.
RegisterModel registerModelFrom(const QVariantMap& map) {
    RegisterModel model;
    model.username = map.value(QStringLiteral("username")).toString().trimmed();
    model.password = map.value(QStringLiteral("password")).toString().trimmed();
    model.confirmPassword = map.value(QStringLiteral("confirmPassword")).toString().trimmed();
    model.firstName = map.value(QStringLiteral("firstName")).toString().trimmed();
    model.lastName = map.value(QStringLiteral("lastName")).toString().trimmed();
    model.city = map.value(QStringLiteral("city")).toString().trimmed();
    return model;
}

}  // namespace

// config_ is read from the stored environment_ because the parameter has already been moved from.
// This needs environment_ to be declared before config_ in the class, since members are
// initialized in declaration order.
AuthBloc::AuthBloc(AuthRepository& repository, AuthBlocEnvironment environment, QObject* parent)
    : Bloc(AuthState{}, parent),
      repository_(repository),
      environment_(std::move(environment)),
      config_(environment_.config.value_or(AppConfig::current())) {
    // Comparing both states keeps the signal quiet for other changes, such as a status going from
    // inProgress to success.
    listen([this](const AuthState& previous, const AuthState& current) {
        if (previous.authenticationStatus != current.authenticationStatus)
            emit authenticationStatusChanged();
    });
}

// QML sees undefined when nobody is signed in. The token is left out of the map, and isSocial is
// worked out from the first name: "Google" gives true.
QVariant AuthBloc::user() const {
    if (!state().user)
        return QVariant();
    const UserModel& user = *state().user;
    return QVariantMap{{QStringLiteral("username"), user.username},
                       {QStringLiteral("firstName"), user.firstName},
                       {QStringLiteral("lastName"), user.lastName},
                       {QStringLiteral("isSpecial"), user.isSpecial()},
                       {QStringLiteral("isSocial"), SSO::isDisplayName(user.firstName)}};
}

QString AuthBloc::socialSignInAddress(SSOEnum type, const QString& state) const {
    return SocialAuthAddress::withState(type, config_, state);
}

QString AuthBloc::appVersion() const {
    return environment_.appVersion ? environment_.appVersion()
                                   : DeviceInfoService::instance().versionText();
}

// The social sign-in poll sleeps on this clock, so a supplied one controls how the waiting passes.
Clock& AuthBloc::clock() const {
    return environment_.clock ? *environment_.clock : SystemClock::instance();
}

// ---- QML face ------------------------------------------------------------------------------

void AuthBloc::login(const QString& username, const QString& password, const QJSValue& onSuccess,
                     const QJSValue& onError) {
    // The model must be complete before the event is added, because the Login handler sends it as
    // it is.
    LoginModel model;
    model.username = username;
    model.password = password;
    model.type = AuthRequestValues::kClientType;
    model.version = AuthRequestValues::kSignInFormVersion;
    model.os = AuthRequestValues::kOs;
    add(Login{model, callbacksFrom(onSuccess, onError)});
}

void AuthBloc::registerAccount(const QVariantMap& model, const QJSValue& onSuccess,
                               const QJSValue& onError) {
    add(Register{registerModelFrom(model), callbacksFrom(onSuccess, onError)});
}

// The handler takes only the password from this model; the username comes from the state that the
// registration left.
void AuthBloc::confirmRegister(const QVariantMap& model, const QString& code,
                               const QJSValue& onSuccess, const QJSValue& onError) {
    add(ConfirmRegister{registerModelFrom(model), code, callbacksFrom(onSuccess, onError)});
}

void AuthBloc::logout(const QJSValue& onSuccess, const QJSValue& onError) {
    // Logout carries two separate functions instead of AuthCallbacks, and its handler tests each
    // one before calling it.
    const AuthCallbacks callbacks = callbacksFrom(onSuccess, onError);
    add(Logout{callbacks.onSuccess, callbacks.onError});
}

QString AuthBloc::usernameType(const QString& text) const {
    return getUsernameType(text);
}

void AuthBloc::forgotPassword(const QString& username, const QJSValue& onSuccess,
                              const QJSValue& onError) {
    add(ForgotPassword{username.trimmed(), callbacksFrom(onSuccess, onError)});
}

void AuthBloc::confirmPassword(const QString& code, const QJSValue& onSuccess,
                               const QJSValue& onError) {
    add(ConfirmPassword{code, callbacksFrom(onSuccess, onError)});
}

void AuthBloc::resetPassword(const QString& password, const QJSValue& onSuccess,
                             const QJSValue& onError) {
    const QString trimmed = password.trimmed();
    add(ResetPassword{trimmed, trimmed, callbacksFrom(onSuccess, onError)});
}

// Starts a social sign-in and returns the state text that ties the browser page to the later poll:
// the caller must pass the same text to socialLogin. An unknown service returns an empty text and
// opens nothing.
QString AuthBloc::openSocialSignIn(const QString& service) {
    const std::optional<SSOEnum> type = SSO::fromName(service);
    if (!type)
        return QString();
    UuidGenerator* uuids =
        environment_.uuidGenerator ? environment_.uuidGenerator : fromRegistry<UuidGenerator>();
    // Falls back to Qt's own random UUID when no generator is supplied or registered, so a known
    // service does not depend on one.
    const QString state = uuids ? uuids->v4() : QUuid::createUuid().toString(QUuid::WithoutBraces);
    UrlLauncher* browser =
        environment_.urlLauncher ? environment_.urlLauncher : fromRegistry<UrlLauncher>();
    if (browser)
        browser->open(QUrl(socialSignInAddress(*type, state), QUrl::TolerantMode));
    else
        qCWarning(lcAuth) << "No browser launcher is registered; the sign-in page was not opened.";
    return state;
}

void AuthBloc::socialLogin(const QString& service, const QString& state, const QJSValue& onSuccess,
                           const QJSValue& onError) {
    const AuthCallbacks callbacks = callbacksFrom(onSuccess, onError);
    const std::optional<SSOEnum> type = SSO::fromName(service);
    // An unknown service is reported through the callback at once; no event is added, so the
    // status does not change.
    if (!type) {
        qCWarning(lcAuth) << "Unknown sign-in service:" << service;
        callbacks.error(trKey("toast.something_went_wrong"));
        return;
    }
    add(SocialLogin{*type, state, callbacks});
}

void AuthBloc::changeUsername(const QString& newUsername, const QString& password,
                              const QJSValue& onSuccess, const QJSValue& onError) {
    ChangingUsernameModel model;
    // The old name comes from the signed-in user and is empty when there is none.
    model.oldUsername = state().user ? state().user->username : QString();
    model.newUsername = newUsername.trimmed();
    model.password = password.trimmed();
    model.type = AuthRequestValues::kClientType;
    model.usernameType = getUsernameType(model.newUsername);
    add(UsernameChanged{model, callbacksFrom(onSuccess, onError)});
}

void AuthBloc::confirmChangingUsername(const QString& code, const QJSValue& onSuccess,
                                       const QJSValue& onError) {
    add(ConfirmChangingUsername{code, callbacksFrom(onSuccess, onError)});
}

void AuthBloc::deleteAccount(const QJSValue& onSuccess, const QJSValue& onError) {
    add(Deleted{callbacksFrom(onSuccess, onError)});
}

void AuthBloc::confirmDelete(const QString& code, const QJSValue& onSuccess,
                             const QJSValue& onError) {
    add(ConfirmationDelete{code, callbacksFrom(onSuccess, onError)});
}

// ---- handlers ------------------------------------------------------------------------------

QCoro::Task<> AuthBloc::onEvent(AuthEvent event) {
    // std::visit picks the handle overload for the event's type. The event is moved into the
    // handler's by-value parameter, so the handler owns its data across every suspension.
    co_await std::visit([this](auto& concrete) { return handle(std::move(concrete)); }, event);
}

void AuthBloc::emitStatus(SubmissionStatus status) {
    emitState(state().copyWith({.status = status}));
}

// Publishes the failure before running the callback, so the callback already finds the new status.
void AuthBloc::fail(const Failure& failure, const AuthCallbacks& callbacks) {
    emitStatus(SubmissionStatus::failure);
    callbacks.error(failure.message);
}

// Shared end of the password and social sign-ins: stores the session, publishes the signed-in
// state, then reports success. If storing fails, the stored session is removed and the caller gets
// the error.
QCoro::Task<> AuthBloc::signIn(UserModel user, AuthCallbacks callbacks) {
    // Stored before the signed-in state is published: whatever reacts to it already sends
    // the new token. Token and user go in one write, so a stop of the program never leaves a
    // token for a user the next start does not know.
    std::optional<Failure> storeFailure;
    try {
        co_await AppPref::putSession(user.token, user.toMap());
    } catch (const std::exception& error) {
        // Only remembered here, because C++ does not allow co_await inside a catch handler and the
        // cleanup below has to await signOut.
        storeFailure = ServerFailure::fromException(error);
        qCWarning(lcAuth).noquote() << "The session could not be stored:" << storeFailure->detail;
    }
    if (storeFailure) {
        // Nothing of this session was stored; a session stored before it ends too.
        co_await signOut();
        fail(*storeFailure, callbacks);
        co_return;
    }
    // Status, user and flag change in one emit, so no listener sees the authenticated flag without
    // its user.
    emitState(state().copyWith({.status = SubmissionStatus::success,
                                .user = AuthState::setUser(user),
                                .authenticationStatus = AuthenticationStatus::authenticated}));
    callbacks.success();
}

// Removes the stored session. The server has already ended it, so a store that cannot be
// written does not keep the user signed in here; it is logged (without the session's values).
QCoro::Task<> AuthBloc::signOut() {
    // Catching the exception here lets the callers go on to publish their own state after a failed
    // removal.
    try {
        co_await AppPref::removeSession();
    } catch (const std::exception& error) {
        qCWarning(lcAuth).noquote()
            << "Could not remove the session from the settings:" << error.what();
    }
}

QCoro::Task<> AuthBloc::handle(UserChecked) {
    // Restores the session from the settings without asking the server. The lambda is needed to
    // choose the QVariantMap overload of fromJson.
    const std::optional<UserModel> user = AppPref::getObject<UserModel>(
        [](const QVariantMap& map) { return UserModel::fromJson(map); });
    // The user and the flag are set together from the same optional, so they agree even when no
    // record was found.
    emitState(
        state().copyWith({.user = AuthState::setUser(user),
                          .authenticationStatus = user ? AuthenticationStatus::authenticated
                                                       : AuthenticationStatus::unauthenticated}));
    co_return;
}

QCoro::Task<> AuthBloc::handle(Login event) {
    emitStatus(SubmissionStatus::inProgress);
    const auto result = co_await repository_.login(event.model.toMap());
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    // The status stays inProgress until signIn has stored the session and publishes the result.
    co_await signIn(result.right(), event.callbacks);
}

QCoro::Task<> AuthBloc::handle(Register event) {
    emitStatus(SubmissionStatus::inProgress);
    // The designated fields must keep the order in which Changes declares them. The fields not
    // named here, such as city, keep what the form gave.
    const RegisterModel model = event.model.copyWith({.os = AuthRequestValues::kOs,
                                                      .type = AuthRequestValues::kClientType,
                                                      .version = appVersion()});
    const auto result = co_await repository_.registerUser(model.toJson());
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    // Remembers the username for ConfirmRegister, which reads it from the state.
    emitState(state().copyWith({.status = SubmissionStatus::success, .username = model.username}));
    event.callbacks.success();
}

QCoro::Task<> AuthBloc::handle(ConfirmRegister event) {
    emitStatus(SubmissionStatus::inProgress);
    // Copied before the await because the state can change while the request runs; the
    // confirmation and the sign-in after it must use the same name.
    const QString username = state().username;
    const auto result = co_await repository_.confirmRegister(event.code, username);
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    // The confirmed account signs in at once; onSuccess comes from that sign-in.
    LoginModel login;
    login.username = username;
    login.password = event.model ? event.model->password : QString();
    login.type = AuthRequestValues::kClientType;
    login.version = appVersion();
    login.os = AuthRequestValues::kOs;
    // The status is still inProgress at this point. That does not hold the sign-in back, because
    // the Login handler has no check for a running request, unlike Deleted and Logout.
    add(Login{login, event.callbacks});
}

QCoro::Task<> AuthBloc::handle(ForgotPassword event) {
    emitStatus(SubmissionStatus::inProgress);
    const auto result = co_await repository_.forgotPassword(event.username);
    if (result.isLeft()) {
        // A refused request ends as canceled rather than failure, so fail is not used here.
        emitStatus(SubmissionStatus::canceled);
        event.callbacks.error(result.left().message);
        co_return;
    }
    // ConfirmPassword and ResetPassword both send this remembered username.
    emitState(state().copyWith({.status = SubmissionStatus::success, .username = event.username}));
    event.callbacks.success();
}

QCoro::Task<> AuthBloc::handle(ConfirmPassword event) {
    emitStatus(SubmissionStatus::inProgress);
    // The list becomes a JSON object because each item is a pair that starts with a string. The
    // code is converted from the typed text to an integer first.
    const Json body{{"username", state().username.toStdString()},
                    {"code", AuthDataSource::codeAsInteger(event.code)}};
    const auto result = co_await repository_.confirmForgotPassword(body);
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    emitStatus(SubmissionStatus::success);
    event.callbacks.success();
}

QCoro::Task<> AuthBloc::handle(ResetPassword event) {
    emitStatus(SubmissionStatus::inProgress);
    // The username is still the one ForgotPassword stored, as ConfirmPassword changes only the
    // status.
    const Json body{{"username", state().username.toStdString()},
                    {"password", event.password.toStdString()},
                    {"old_password", event.oldPassword.toStdString()}};
    const auto result = co_await repository_.resetPassword(body);
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    emitStatus(SubmissionStatus::success);
    event.callbacks.success();
}

// Asks the web site repeatedly whether somebody has signed in with this state text. Each round
// sleeps before it asks, so a budget of 3 means at most three sleeps and three requests.
QCoro::Task<> AuthBloc::handle(SocialLogin event) {
    emitStatus(SubmissionStatus::inProgress);
    // Remembering the count shows a cancellation even if a later event has replaced the canceled
    // status. The inProgress status set just before keeps an earlier cancellation from ending this
    // new attempt.
    const quint64 cancellationsAtStart = socialCancellations_;
    int budget = kSocialPollAttempts;
    while (budget > 0) {
        // Checked at the start of each round, before the sleep; the status is left as it is and
        // only the callback hears of the end.
        if (closed_ || state().status == SubmissionStatus::canceled ||
            socialCancellations_ != cancellationsAtStart) {
            event.callbacks.error(kCancelledText);
            co_return;
        }
        const bool elapsed = co_await clock().sleep(kSocialPollInterval);
        // An interrupted sleep ends the poll without a callback or a new state.
        if (!elapsed)
            co_return;
        const auto result = co_await repository_.loginWithSocialMedia(event.type, event.state);
        if (result.isRight()) {
            co_await signIn(result.right(), event.callbacks);
            co_return;
        }
        --budget;
        // 200: the web site answered, but nobody has signed in with this state yet.
        if (result.left().statusCode == 200)
            continue;
        // Any other failure ends the poll at once, even with attempts left.
        fail(result.left(), event.callbacks);
        co_return;
    }
    // The budget is used up and each answer was a 200 without a sign-in, so a text of its own is
    // shown instead of the server's message.
    emitStatus(SubmissionStatus::failure);
    event.callbacks.error(trKey("login.social_no_answer"));
}

QCoro::Task<> AuthBloc::handle(SocialLoginCancelled) {
    // The running poll compares this count with the one it started with, so it must grow with each
    // cancellation and never be reset.
    ++socialCancellations_;
    emitStatus(SubmissionStatus::canceled);
    co_return;
}

QCoro::Task<> AuthBloc::handle(UsernameChanged event) {
    emitStatus(SubmissionStatus::inProgress);
    const auto result = co_await repository_.changeUsername(event.model);
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    // Keeps the new name aside in the state; the user keeps the old one until the code is
    // confirmed.
    emitState(state().copyWith(
        {.status = SubmissionStatus::success, .username = event.model.newUsername}));
    event.callbacks.success();
}

QCoro::Task<> AuthBloc::handle(ConfirmChangingUsername event) {
    emitStatus(SubmissionStatus::inProgress);
    // Read from the user, not from the state's username, which already holds the new name.
    const QString oldUsername = state().user ? state().user->username : QString();
    const auto result = co_await repository_.confirmChangingUsername(event.code, oldUsername);
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    // Shown at once; the stored record keeps the old name until the next sign-in.
    std::optional<UserModel> renamed;
    // state().username is the name UsernameChanged remembered. With nobody signed in, renamed
    // stays empty.
    if (state().user)
        renamed = state().user->copyWith(state().username);
    emitState(state().copyWith(
        {.status = SubmissionStatus::success, .user = AuthState::setUser(renamed)}));
    event.callbacks.success();
}

QCoro::Task<> AuthBloc::handle(Deleted event) {
    // A request made while another is running is dropped: no state is published and neither
    // callback runs.
    if (isInProgress(state().status))
        co_return;
    emitStatus(SubmissionStatus::inProgress);
    const auto result = co_await repository_.deleteAccount();
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    // The account is only asked to be deleted here, so the user stays signed in until
    // ConfirmationDelete succeeds.
    emitStatus(SubmissionStatus::success);
    event.callbacks.success();
}

QCoro::Task<> AuthBloc::handle(ConfirmationDelete event) {
    // This test works only because Deleted leaves inProgress on both of its outcomes; otherwise
    // the code could not be confirmed.
    if (isInProgress(state().status))
        co_return;
    emitStatus(SubmissionStatus::inProgress);
    const auto result = co_await repository_.confirmDelete(event.code);
    if (result.isLeft()) {
        fail(result.left(), event.callbacks);
        co_return;
    }
    // The stored session goes first, so whatever reacts to the reset state no longer finds the old
    // record unless its removal failed.
    co_await signOut();
    emitState(AuthState{});
    event.callbacks.success();
}

QCoro::Task<> AuthBloc::handle(Logout event) {
    // A second logout during a running request is ignored, without a callback.
    if (isInProgress(state().status))
        co_return;
    emitStatus(SubmissionStatus::inProgress);
    const auto result = co_await repository_.logout();
    if (result.isLeft()) {
        // The local session stays; the question that asked shows why, when it wants to.
        emitStatus(SubmissionStatus::failure);
        if (event.onError)
            event.onError(result.left().message);
        co_return;
    }
    co_await signOut();
    // Back to the state the bloc was constructed with, which also drops the remembered username.
    emitState(AuthState{});
    if (event.onSuccess)
        event.onSuccess();
}
