#pragma once

#include "Router.h"

// An audiobook with its tracks, as the details page asks for it:
//   GET /api/v1/audio/<id>?expand=items
// The answer is the audiobook object itself (no envelope); without expand=items it has no
// "items" member.
class AudioRoutes {
public:
    void install(Router& router);

private:
    static Reply audiobook(const RequestContext& context);
};
