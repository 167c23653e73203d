#pragma once

#include "FaultInjector.h"
#include "Router.h"

// Development endpoints for tests and the demo; the client never calls them. They are not
// recorded and no fault applies to them.
//   GET|DELETE /_control/chat/messages      GET|DELETE /_control/requests?prefix=
//   POST|DELETE /_control/fault             POST /_control/network
//   POST|DELETE /_control/version
class ControlRoutes {
public:
    explicit ControlRoutes(FaultInjector& faults) : faults_(faults) {}
    void install(Router& router);

private:
    Reply armFault(const RequestContext& context);
    static Reply setNetwork(const RequestContext& context);
    static Reply setVersion(const RequestContext& context);

    FaultInjector& faults_;
};
