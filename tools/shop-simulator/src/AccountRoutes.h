#pragma once

#include "Router.h"

// The shop API's account side:
//   POST /api/v2/auth                       POST /api/v2/register   POST /api/v2/register/confirm
//   POST /api/v2/user/forgot-password       POST /api/v2/user/confirm
//   POST /api/v2/user/reset-password        POST /api/v2/user/change-username
//   POST /api/v2/user/confirm-change-username
//   DELETE /api/v2/user/delete              DELETE /api/v2/user/confirm-delete
//   GET /api/auth/logout
// and the development endpoint that shows the confirmation codes sent:
//   GET /_control/accounts/codes?to=<username>  -> [{"to","purpose","code"}], oldest first
// Refusals use the shop's texts: "Incorrect username or password.", "User already exists",
// "User not found", "Invalid confirmation code", "Bad request", "Unauthorized".
class AccountRoutes {
public:
    void install(Router& router);

private:
    static Reply login(const RequestContext& context);
    static Reply registerAccount(const RequestContext& context);
    static Reply confirmRegistration(const RequestContext& context);
    static Reply forgotPassword(const RequestContext& context);
    static Reply confirmPasswordReset(const RequestContext& context);
    static Reply resetPassword(const RequestContext& context);
    static Reply changeUsername(const RequestContext& context);
    static Reply confirmUsernameChange(const RequestContext& context);
    static Reply deleteAccount(const RequestContext& context);
    static Reply confirmDeletion(const RequestContext& context);
    static Reply logout(const RequestContext& context);
    static Reply sentCodes(const RequestContext& context);
};
