/*
 * Plays the shop's web checkout: one page lists the chosen titles with a link for each payment
 * service, and following a link completes the purchase after a delay. Nothing is kept between the
 * two steps; the session token and the title ids travel in the link and are checked again on
 * arrival. The purchase itself is written through the shared state, which ties it to the token's
 * user. The delay is an atomic that a control request can change while payments are running.
 */
#include "SiteOrderRoutes.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "HtmlPage.h"
#include "Numbers.h"

namespace {

// The code is what travels in the paysys parameter and ends up in the order; the name is only the
// link text.
struct PaymentService {
    const char* code;
    const char* name;
};
const PaymentService kServices[] = {{"c", "Click"}, {"j", "Payme"}, {"u", "Upay"}, {"n", "Visa"}};

// Percent-encodes byte by byte, so a multi-byte UTF-8 character becomes several escapes. A comma
// is 0x2C: the high half gives '2' and the low half 'C', hence "%2C". The unsigned loop variable
// keeps std::isalnum within its valid range and the shift free of sign bits.
std::string encodeQueryValue(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

// "12,40" -> {12, 40}; nothing when a part is not a known title id.
std::optional<std::vector<std::int64_t>> titleIds(const RequestContext& context) {
    std::vector<std::int64_t> ids;
    std::stringstream stream(context.param("ids"));
    std::string part;
    // Order and duplicates are kept, so "12,12" lists and charges the title twice. A single
    // trailing comma adds no part, since getline stops at the end of the text.
    while (std::getline(stream, part, ',')) {
        std::int64_t id = 0;
        if (!parseInteger(part, id) || !context.state().catalogue().find(id))
            return std::nullopt;
        ids.push_back(id);
    }
    // An absent or empty parameter yields no parts at all and is refused here, so callers never
    // see an empty list.
    if (ids.empty())
        return std::nullopt;
    return ids;
}

Reply refusal(int status, const std::string& message) {
    return Reply::html(htmlPage("Varaqon — buyurtma", "<p>" + escapeHtml(message) + "</p>"),
                       status);
}

std::string now() {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

void SiteOrderRoutes::install(Router& router) {
    router.get("/site/newapi/order/buymedias",
               [this](const RequestContext& context) { return orderPage(context); });
    router.get("/site/newapi/order/pay",
               [this](const RequestContext& context) { return pay(context); });
    // Registered under the control kind, unlike the two pages the browser opens.
    router.post(
        "/_control/payment", [this](const RequestContext& context) { return setDelay(context); },
        Router::Kind::control);
}

Reply SiteOrderRoutes::orderPage(const RequestContext& context) const {
    const std::string token = context.param("sessionID");
    if (!context.state().userForToken(token))
        return refusal(401, "Sessiya topilmadi. Dasturda qaytadan kiring.");
    const auto ids = titleIds(context);
    if (!ids)
        return refusal(400, "Buyurtma noto'g'ri: kitob topilmadi.");
    std::string rows;
    long long total = 0;
    for (std::int64_t id : *ids) {
        // Not checked for null: titleIds() has already found each id in the same catalogue, which
        // is constant.
        const MediaItem* item = context.state().catalogue().find(id);
        rows +=
            "<li>" + escapeHtml(item->title) + " — " + escapeHtml(item->pricesum) + " so'm</li>";
        // The price is stored as text, shown as it stands and converted only for the sum; text
        // that does not start with a number adds 0.
        total += std::atoll(item->pricesum.c_str());
    }
    // The values are encoded again for the links, so ids "12,40" become "ids=12%2C40" and a token
    // holding '&' cannot split the query.
    const std::string query =
        "sessionID=" + encodeQueryValue(token) + "&ids=" + encodeQueryValue(context.param("ids"));
    std::string services;
    for (const PaymentService& service : kServices) {
        services += "<li><a id=\"pay-" + std::string(service.code) + "\" href=\"" +
                    context.baseUrl() + "/site/newapi/order/pay?" + query +
                    "&paysys=" + service.code + "\">" + service.name + "</a></li>";
    }
    return Reply::html(htmlPage("Varaqon — buyurtma",
                                "<ul>" + rows + "</ul><p>Jami: " + std::to_string(total) +
                                    " so'm</p><h2>To'lov usuli</h2><ul>" + services + "</ul>"));
}

// Checks everything before the wait, so a bad request is refused at once. The wait blocks this
// request's thread but holds no lock on the state.
Reply SiteOrderRoutes::pay(const RequestContext& context) {
    const std::string token = context.param("sessionID");
    if (!context.state().userForToken(token))
        return refusal(401, "Sessiya topilmadi. Dasturda qaytadan kiring.");
    const auto ids = titleIds(context);
    const std::string paysys = context.param("paysys");
    bool knownService = false;
    for (const PaymentService& service : kServices)
        knownService = knownService || paysys == service.code;
    if (!ids || !knownService)
        return refusal(400, "Buyurtma noto'g'ri.");

    // The payment service takes its time before the shop hears of the payment.
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_.load()));
    Order order;
    // The atomic increment gives concurrent payments different ids. A number is used up even if
    // recording the order then fails.
    order.id = nextOrderId_++;
    order.entered = now();
    order.paysys = paysys;
    // The first order, 5001, gets transaction 7700005001.
    order.transactionId = std::to_string(7700000000LL + order.id);
    order.mediaIds = *ids;
    // The session is checked a second time here, because it may have been removed during the wait.
    if (!context.state().recordOrder(token, order))
        return refusal(401, "Sessiya topilmadi. Dasturda qaytadan kiring.");
    return Reply::html(
        htmlPage("To'lov qabul qilindi",
                 "<p>Buyurtma " + std::to_string(order.id) +
                     " to'landi. Dasturga qayting: kitob xaridlaringiz orasida.</p>"));
}

Reply SiteOrderRoutes::setDelay(const RequestContext& context) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so falls into the 400 reply below.
    const auto body = nlohmann::ordered_json::parse(context.request().body, nullptr, false);
    const auto delay = body.is_object() ? body.find("delay_ms") : body.end();
    if (!body.is_object() || delay == body.end() || !delay->is_number_integer() ||
        delay->get<int>() < 0) {
        return Reply::json({{"ok", false}, {"error", "\"delay_ms\" must be an integer from 0 up"}},
                           400);
    }
    // Applies to payments that start waiting from now on; one already asleep keeps the delay it
    // loaded.
    delayMs_ = delay->get<int>();
    return Reply::json({{"ok", true}});
}
