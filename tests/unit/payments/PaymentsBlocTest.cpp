/*
 * Covers buying a title from the order page to the polling that notices the payment, and the order
 * history. The bloc runs on a virtual clock, so three minutes of polling pass as fast as the
 * simulator answers, while the requests themselves are real. The tests advance the clock, wait
 * until the checks have gone back to sleep, and compare the server's request log, the book store
 * and the bloc's state. Tests that alter the payment delay use a private simulator.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>

#include "../books/CatalogueWorld.h"
#include "VirtualClock.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "features/payments/presentation/PaymentsBloc.h"

namespace payments_bloc_test {

using namespace catalogue_test;
using namespace payments_event;
using namespace std::chrono_literals;

namespace {

// The chain behind the payments page. The members refer to one another in this order, and the
// world and clock passed in must outlive them.
struct Payments {
    explicit Payments(CatalogueWorld& world, Clock& clock)
        : remote(*world.api),
          repository(remote),
          bloc(GetPayments(repository), PurchaseUseCase(repository), *world.books, clock) {}
    PaymentsRemoteDataSource remote;
    PaymentsRepository repository;
    PaymentsBloc bloc;
};

// A round trip to the simulator can stall for seconds while the machine is busy.
constexpr int kSlowMachineMs = 60000;

// Counts requests for one title. Catalogue requests use the same path but carry no matching id, so
// they are not counted.
int pollsFor(SimulatorProcess& simulator, qint64 id) {
    int polls = 0;
    for (const auto& request : simulator.requests("/api/v2/media")) {
        if (request["params"].value("id", "") == std::to_string(id))
            ++polls;
    }
    return polls;
}

}  // namespace

// One check is paid for after its third poll and succeeds at the fourth, 12 s after the buy;
// the other asks about a title the server does not list and gives up after 60 polls, 180 s.
TEST(PaymentsBloc, PaymentChecksRunSideBySideUntilPurchasedOrSixtyPolls) {
    SimulatorProcess& simulator = privateSimulator();
    CatalogueWorld world(simulator);
    world.signIn();
    ASSERT_EQ(world.postControl("/_control/payment", R"({"delay_ms": 0})"), 200);
    const auto catalogue = await(world.repository->getBooks());
    ASSERT_TRUE(catalogue.isRight());
    // The store must hold the title beforehand, because the test later reads its purchased mark
    // from there.
    await(world.books->putAll(catalogue.right()));
    const QList<BookEntity> forSale = world.books->getShoppingBooks(false, "", "book");
    ASSERT_FALSE(forSale.isEmpty());
    const qint64 bought = forSale.first().id;
    const qint64 unknown = 999999;

    VirtualClock clock;
    const QDateTime start = clock.now();
    Payments payments(world, clock);
    QStringList errors;
    QList<qint64> succeeded;
    QList<qint64> gaveUp;
    // The three callbacks are for an error message, a purchase and giving up. The last two record
    // the id, so that the results of the two checks can be told apart.
    auto check = [&](qint64 id) {
        payments.bloc.add(CheckPayment{id, [&](const QString& text) { errors.append(text); },
                                       [&succeeded, id] { succeeded.append(id); },
                                       [&gaveUp, id] { gaveUp.append(id); }});
    };
    // Time moves only once every running check has asked the server and waits for its next
    // poll, so each advance wakes exactly one poll per check however slow the machine is.
    std::size_t asked = 0;
    auto waitingChecks = [&](int checks) {
        const bool settled = waitUntil(
            [&] {
                // The number of sleepers alone does not show that they are new, so the total of
                // sleeps ever requested must have grown by the same number. With two checks it
                // goes 2, 4, 6, 8 over the start and three polls.
                return clock.pendingSleepers() == checks &&
                       clock.requestedSleeps().size() == asked + checks;
            },
            kSlowMachineMs);
        asked = clock.requestedSleeps().size();
        return settled;
    };
    check(bought);
    check(unknown);
    ASSERT_TRUE(waitingChecks(2));
    // Polls at 3, 6 and 9 seconds, before the payment is made, so neither check may finish here.
    for (int poll = 1; poll <= 3; ++poll) {
        clock.advance(3s);
        ASSERT_TRUE(waitingChecks(2)) << poll;
    }
    EXPECT_EQ(pollsFor(simulator, bought), 3);

    const QString pay =
        QStringLiteral("/site/newapi/order/pay?sessionID=demo-token&ids=%1&paysys=c").arg(bought);
    int status = 0;
    simulator.getBlocking(pay, &status);
    ASSERT_EQ(status, 200);
    // Moves to 12 seconds, where the fourth poll of the paid title finds the purchase.
    clock.advance(3s);
    ASSERT_TRUE(waitUntil([&] { return !succeeded.isEmpty(); }));
    EXPECT_EQ(start.secsTo(clock.now()), 12);
    EXPECT_EQ(world.books->getBookById(bought)->purchased, 1);
    EXPECT_EQ(payments.bloc.state().status, SubmissionStatus::success);

    // The other check's fourth poll may still be waiting for its answer.
    ASSERT_TRUE(waitingChecks(1));
    auto gaveUpOrWaiting = [&] {
        const bool settled = waitUntil(
            [&] {
                // On its last poll the check gives up and does not sleep again, so waiting for a
                // new sleep alone would time out there.
                return !gaveUp.isEmpty() || (clock.pendingSleepers() == 1 &&
                                             clock.requestedSleeps().size() == asked + 1);
            },
            kSlowMachineMs);
        asked = clock.requestedSleeps().size();
        return settled;
    };
    // The clock stands at 12 seconds and moves on in steps of 3, so the sixtieth poll falls at
    // 180. The bound of 200 ends the loop if the check does not give up.
    while (gaveUp.isEmpty() && start.secsTo(clock.now()) < 200) {
        clock.advance(3s);
        ASSERT_TRUE(gaveUpOrWaiting()) << start.secsTo(clock.now());
    }
    EXPECT_EQ(payments.bloc.state().status, SubmissionStatus::failure);
    EXPECT_EQ(start.secsTo(clock.now()), 180);
    EXPECT_EQ(pollsFor(simulator, unknown), PaymentsBloc::kMaxPolls);
    // Still four, although the clock ran on for 168 seconds: a successful check stops polling.
    EXPECT_EQ(pollsFor(simulator, bought), 4);
    EXPECT_EQ(succeeded, QList<qint64>{bought});
    EXPECT_EQ(gaveUp, QList<qint64>{unknown});
    EXPECT_TRUE(errors.isEmpty()) << "a check that gives up shows no message";

    // The order now leads the history.
    payments.bloc.add(Started{});
    ASSERT_TRUE(
        waitUntil([&] { return payments.bloc.state().status == SubmissionStatus::success; }));
    const PaymentEntity latest = payments.bloc.state().payments.last();
    EXPECT_EQ(latest.paysys, "c");
    ASSERT_EQ(latest.media.size(), 1);
    EXPECT_EQ(latest.media[0].id, bought);
}

TEST(PaymentsBloc, OrderHistoryOfTheSignedInUser) {
    CatalogueWorld world;
    VirtualClock clock;
    Payments payments(world, clock);
    payments.bloc.add(Started{});  // signed out: refused
    ASSERT_TRUE(
        waitUntil([&] { return payments.bloc.state().status == SubmissionStatus::failure; }));
    EXPECT_TRUE(payments.bloc.state().payments.isEmpty());

    world.signIn();
    payments.bloc.add(Started{});
    ASSERT_TRUE(
        waitUntil([&] { return payments.bloc.state().status == SubmissionStatus::success; }));
    const QList<PaymentEntity> orders = payments.bloc.state().payments;
    // The loop below would pass without checking anything if the list were empty.
    ASSERT_FALSE(orders.isEmpty());
    for (const PaymentEntity& order : orders) {
        EXPECT_FALSE(order.media.isEmpty());
        EXPECT_FALSE(order.transactionAmount.isEmpty());
    }
    // payments() gives the same orders as maps for the view; the icon has to be a path in the
    // payment icons folder.
    const QVariantMap row = payments.bloc.payments().first().toMap();
    EXPECT_TRUE(row.value("icon").toString().startsWith("assets/icons/payments/"));

    SimulatorProcess::shared().armFault("/api/v2/user/order-history", "http500");
    // The status was success until now, so the wait below can only be met by this reload.
    payments.bloc.add(Started{});
    ASSERT_TRUE(
        waitUntil([&] { return payments.bloc.state().status == SubmissionStatus::failure; }));
    EXPECT_EQ(payments.bloc.state().payments, orders) << "a failed reload keeps the list";
}

// Left as they are, the & would start a new parameter and cut the token short. They become %26,
// %3D and %20, so a&b=c d arrives as one value.
TEST(PaymentsBloc, PurchaseAddressEncodesTheToken) {
    EXPECT_EQ(
        PaymentsBloc::purchaseUrl("https://shop.test", "a&b=c d", 17).toString(QUrl::FullyEncoded),
        "https://shop.test/newapi/order/buymedias?sessionID=a%26b%3Dc%20d&ids=17&format=html");
    EXPECT_TRUE(PaymentsBloc::purchaseUrl("https://shop.test", "", 17).isEmpty());
}

// The buy button's address opens the site's order page; choosing a payment service there makes
// the title purchased for that session once the payment delay has passed.
TEST(SiteOrderPage, OffersFourServicesAndAPaymentMarksTheTitlePurchased) {
    SimulatorProcess& simulator = privateSimulator();
    CatalogueWorld world(simulator);
    ASSERT_EQ(world.postControl("/_control/payment", R"({"delay_ms": 300})"), 200);
    world.signIn();
    await(world.books->putAll(await(world.repository->getBooks()).right()));
    const qint64 id = world.books->getShoppingBooks(false, "", "audiobook").first().id;

    const auto page =
        simulator.fetch(PaymentsBloc::purchaseUrl(simulator.siteBaseUrl(), kDemoToken, id)
                            .toString(QUrl::FullyEncoded));
    ASSERT_EQ(page.status, 200);
    // Maps the letter in a link's id to its address. QMap keeps its keys sorted, so the comparison
    // below does not depend on the order of links on the page.
    QMap<QString, QString> services;
    static const QRegularExpression link(R"re(id="pay-(\w)" href="([^"]+)")re");
    for (auto it = link.globalMatch(QString::fromUtf8(page.body)); it.hasNext();) {
        const auto match = it.next();
        services.insert(match.captured(1), match.captured(2));
    }
    EXPECT_EQ(services.keys(), (QStringList{"c", "j", "n", "u"}));

    QElapsedTimer paying;
    paying.start();
    EXPECT_EQ(simulator.fetch(services.value("u")).status, 200);
    // The payment request is answered only after the delay set above, so the title can be checked
    // straight away without another wait.
    EXPECT_GE(paying.elapsed(), 300);
    PaymentsRemoteDataSource remote(*world.api);
    const auto checked = await(remote.checkPayments(id));
    // Two things are tested: the call succeeded, and its optional result holds a title.
    ASSERT_TRUE(checked.isRight() && checked.right());
    EXPECT_EQ(checked.right()->purchased, 1);

    // The same address with an unknown session is refused, so the order page depends on the token
    // and not just on the title.
    EXPECT_EQ(simulator
                  .fetch(PaymentsBloc::purchaseUrl(simulator.siteBaseUrl(), "nobody", id)
                             .toString(QUrl::FullyEncoded))
                  .status,
              401);
}

}  // namespace payments_bloc_test
