#pragma once

#include "Router.h"

// Stand-ins for the identity services' authorization pages, which the program opens in the
// browser. Each page shows the service and two buttons: allowing sends the browser to the
// shop web site's completion address with a code and the state, refusing sends it there with
// an error. The completion address is the "redirect_uri" (it must be this simulator's), or for
// Yandex the one registered with the service.
//   GET /identity/facebook/v2.10/dialog/oauth?client_id&response_type&redirect_uri&...&state
//   GET /identity/google/o/oauth2/auth?client_id&response_type&redirect_uri&scope&state
//   GET /identity/yandex/authorize?client_id&response_type&state
class IdentityPages {
public:
    void install(Router& router);

private:
    static Reply authorizationPage(const RequestContext& context, const std::string& service);
};
