/*
 * Finds the user by bearer token and renders the stored orders against the current catalogue,
 * keeping their order.
 */
#include "PaymentRoutes.h"

void PaymentRoutes::install(Router& router) {
    // The default kind is shop, so these requests are logged and subject to faults.
    router.get("/api/v2/user/order-history", orderHistory);
}

Reply PaymentRoutes::orderHistory(const RequestContext& context) {
    const std::optional<User> user = context.state().userForToken(context.bearerToken());
    if (!user)
        return Reply::apiError(401, "Unauthorized");
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Order& order : user->orders)
        items.push_back(order.toJson(context.state().catalogue()));
    return Reply::json({{"items", items}});
}
