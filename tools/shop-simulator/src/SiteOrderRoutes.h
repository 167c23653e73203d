#pragma once

#include <atomic>
#include <cstdint>

#include "Router.h"

// The web site's order pages, opened by the buy button in the user's browser:
//   GET /site/newapi/order/buymedias?sessionID=<token>&ids=<id>[,<id>...]&format=html
//       the titles, their total and the four payment services
//   GET /site/newapi/order/pay?sessionID=<token>&ids=...&paysys=c|j|u|n
//       pays: after the payment delay the titles are purchased for that session's user and
//       the order appears in the order history
//   POST /_control/payment {"delay_ms": N}   sets the payment delay (default 2000 ms)
class SiteOrderRoutes {
public:
    static constexpr int kDefaultDelayMs = 2000;

    void install(Router& router);

private:
    Reply orderPage(const RequestContext& context) const;
    Reply pay(const RequestContext& context);
    Reply setDelay(const RequestContext& context);

    std::atomic<int> delayMs_{kDefaultDelayMs};
    std::atomic<std::int64_t> nextOrderId_{5001};
};
