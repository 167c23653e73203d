/*
 * Loads the order history and polls the server after a purchase, publishing both through one
 * PaymentsState. Events arrive through add, and onEvent starts the matching coroutine; buy opens
 * the order page first and then queues the same event as checkPayment. History loads and checks
 * share `status`, so it shows whichever wrote last, while `payments` is replaced only by a
 * successful load. The object can be destroyed while a coroutine is suspended, which is why a
 * QPointer is tested after requests and sleeps.
 */
#include "features/payments/presentation/PaymentsBloc.h"

#include <QPointer>
#include <QVariantMap>

#include "core/data/AppConfig.h"
#include "core/data/ServiceLocator.h"
#include "core/extensions/StringExtension.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStoreError.h"
#include "core/usecases/Clock.h"
#include "features/books/presentation/JsCallback.h"
#include "features/common/data/BookLocalDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "platform/UrlLauncher.h"
#include "utils/Localization.h"

// Only this name: the unity build puts other blocs' event namespaces (with their own Started)
// into the same file.
using payments_event::CheckPayment;

PaymentsBloc::PaymentsBloc(GetPayments getPayments, PurchaseUseCase purchase,
                           BookLocalDataSource& store, Clock& clock, QObject* parent)
    : Bloc(PaymentsState{}, parent),
      getPayments_(getPayments),
      purchase_(purchase),
      store_(store),
      clock_(clock) {
    // The list has its own signal, so the status changes of a running check do not make QML
    // rebuild the orders.
    listen([this](const PaymentsState& previous, const PaymentsState& current) {
        if (!(previous.payments == current.payments))
            emit paymentsChanged();
    });
    // payments() translates titles while it is being read, so a language change calls for a new
    // read although the state is the same.
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &PaymentsBloc::paymentsChanged);
}

PaymentsBloc::PaymentsBloc(GetPayments getPayments, QObject* parent)
    : PaymentsBloc(getPayments, PurchaseUseCase(locator().get<PaymentsRepository>()),
                   locator().get<BookLocalDataSource>(), SystemClock::instance(), parent) {}

QVariantList PaymentsBloc::payments() const {
    QVariantList list;
    for (const PaymentEntity& payment : state().payments) {
        QVariantList titles;
        for (const BookEntity& book : payment.media) {
            titles.append(QVariantMap{{QStringLiteral("bookId"), book.id},
                                      {QStringLiteral("title"), translate(book.title, book.lang)},
                                      {QStringLiteral("lang"), book.lang},
                                      {QStringLiteral("pricesum"), book.pricesum}});
        }
        list.append(QVariantMap{{QStringLiteral("orderId"), payment.orderId},
                                {QStringLiteral("entered"), payment.entered},
                                {QStringLiteral("paysys"), payment.paysys},
                                {QStringLiteral("icon"), PaymentEntity::iconFor(payment.paysys)},
                                {QStringLiteral("transactionId"), payment.transactionId},
                                {QStringLiteral("transactionAmount"), payment.transactionAmount},
                                {QStringLiteral("media"), titles}});
    }
    return list;
}

// The last member, onGaveUp, stays empty here, so a check started this way gives up with only a
// status change.
void PaymentsBloc::checkPayment(qint64 bookId, const QJSValue& onError, const QJSValue& onSuccess) {
    add(CheckPayment{bookId, JsCallback::textAction(onError), JsCallback::action(onSuccess), {}});
}

// With token "a&b" and book 42 the query reads sessionID=a%26b&ids=42&format=html. An empty token
// yields an empty URL, which buy takes as "not signed in".
QUrl PaymentsBloc::purchaseUrl(const QString& siteBaseUrl, const QString& token, qint64 bookId) {
    if (token.isEmpty())
        return {};
    // The token is encoded like any outside text, so it can never add parameters.
    const QString address = siteBaseUrl + QStringLiteral("/newapi/order/buymedias?sessionID=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(token)) +
                            QStringLiteral("&ids=") + QString::number(bookId) +
                            QStringLiteral("&format=html");
    return QUrl(address, QUrl::StrictMode);
}

bool PaymentsBloc::buy(qint64 bookId, const QJSValue& onError, const QJSValue& onSuccess) {
    return buy(bookId, JsCallback::textAction(onError), JsCallback::action(onSuccess));
}

bool PaymentsBloc::buy(qint64 bookId, std::function<void(const QString&)> onError,
                       std::function<void()> onSuccess, std::function<void()> onGaveUp) {
    const QUrl url =
        purchaseUrl(AppConfig::current().siteBaseUrl, AppPref::getString(AppPref::kToken), bookId);
    if (url.isEmpty())
        return false;
    // The check below is queued even when no launcher is registered and no page opens.
    if (locator().isRegistered<UrlLauncher>())
        locator().get<UrlLauncher>().open(url);
    add(CheckPayment{bookId, std::move(onError), std::move(onSuccess), std::move(onGaveUp)});
    return true;
}

// The variant has two alternatives, so whatever is not a CheckPayment is Started.
QCoro::Task<> PaymentsBloc::onEvent(PaymentsEvent event) {
    if (auto* check = std::get_if<CheckPayment>(&event))
        co_await checkPayment(std::move(*check));
    else
        co_await loadHistory();
}

// Works on a copy of the current state, so the orders already loaded survive a change of status.
void PaymentsBloc::emitStatus(SubmissionStatus status) {
    PaymentsState next = state();
    next.status = status;
    emitState(next);
}

QCoro::Task<> PaymentsBloc::loadHistory() {
    QPointer<PaymentsBloc> self(this);
    emitStatus(SubmissionStatus::inProgress);
    const auto answer = co_await getPayments_();
    if (!self)
        co_return;
    if (answer.isLeft()) {
        emitStatus(SubmissionStatus::failure);  // the list stays as it was
        co_return;
    }
    // The state is read again after the wait, since a check may have published in the meantime.
    PaymentsState next = state();
    next.payments = answer.right();
    next.status = SubmissionStatus::success;
    emitState(next);
}

// Sleeps before each request, so the first question goes out after 3 s and a check that never sees
// the purchase spends at least 60 × 3 = 180 s waiting, plus the time of the requests.
QCoro::Task<> PaymentsBloc::checkPayment(CheckPayment check) {
    QPointer<PaymentsBloc> self(this);
    emitStatus(SubmissionStatus::inProgress);
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        const bool waited = co_await clock_.sleep(kPollInterval);
        // An interrupted sleep, a destroyed object or a closed bloc ends the check silently, with
        // no callback and no new status. `self` has to be tested before isClosed(), which needs a
        // live object.
        if (!waited || !self || isClosed())
            co_return;
        const auto answer = co_await purchase_(check.bookId);
        if (!self || isClosed())
            co_return;
        // One failed request ends the whole check through the failure path below, unlike an
        // unpurchased title, which only costs one poll.
        if (answer.isLeft())
            break;
        // A title the server does not list (yet) counts as not purchased yet.
        if (!answer.right() || !answer.right()->isPurchased())
            continue;
        // A BoxStoreError is reported but does not undo the success, so onSuccess still runs.
        try {
            co_await store_.purchased(check.bookId);
        } catch (const BoxStoreError& error) {
            // The server has the purchase; the next catalogue refresh stores it.
            ErrorHooks::reportAsyncError(error.message());
        }
        // The status goes out before the callback, which therefore already finds `success`.
        emitStatus(SubmissionStatus::success);
        if (check.onSuccess)
            check.onSuccess();
        co_return;
    }
    // Reached after a failed request or when the polls are used up.
    emitStatus(SubmissionStatus::failure);  // no message: the title turns up at the next refresh
    if (check.onGaveUp)
        check.onGaveUp();
}
