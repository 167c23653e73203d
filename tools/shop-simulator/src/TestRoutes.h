#pragma once

#include "Router.h"

// Answers made to order, for the API client's tests of failure handling:
//   GET|POST|DELETE /api/_test/status/<code>?display_message=&errorCode=&error=
//       -> that status, body {"success":false, and the given keys}
//   GET|POST|DELETE /api/_test/json?body=<JSON text>  -> 200 with exactly that body
class TestRoutes {
public:
    void install(Router& router);

private:
    static Reply status(const RequestContext& context);
    static Reply json(const RequestContext& context);
};
