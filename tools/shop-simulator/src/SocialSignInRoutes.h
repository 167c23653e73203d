#pragma once

#include "Router.h"

// The shop web site's side of a social sign-in:
//   GET /site/zenvoro/newapi/{facebook,google,yandex}?code=&state=   (or ?error=&state=)
//       where the identity page sends the browser; links the state text to the service's
//       account (or to the refusal) and shows a page telling the user to go back to the program.
//   POST /site/zenvoro/newapi/checkstate   multipart: service, os, ver, type, state
//       200 {"success":true,"data":{"sessid","username"}} once the state is signed in;
//       200 {"success":false,"status":"waiting"} before; 403 after a refusal; 400 without a
//       state or with an unknown service.
class SocialSignInRoutes {
public:
    void install(Router& router);

    // The service codes the program sends: "1" facebook, "2" google, "3" yandex.
    static std::string serviceForCode(const std::string& code);

private:
    static Reply completion(const RequestContext& context);
    static Reply checkState(const RequestContext& context);
};
