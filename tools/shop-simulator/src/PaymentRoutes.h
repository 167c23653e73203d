#pragma once

#include "Router.h"

// The signed-in user's past orders, oldest first:
//   GET /api/v2/user/order-history   -> {"items": [order...]}; 401 without a known token
// (The payment check itself is a media list query with ?id=, served by CatalogueRoutes.)
class PaymentRoutes {
public:
    void install(Router& router);

private:
    static Reply orderHistory(const RequestContext& context);
};
