#pragma once

#include "Router.h"

// The shop's web site under /site: the version file, the network check and the downloads page.
//   GET /site/version.json   GET /site/newapi/site/checkme   GET /site/download
class SiteRoutes {
public:
    void install(Router& router);

private:
    static Reply versionFile(const RequestContext& context);
    static Reply networkCheck(const RequestContext& context);
    static Reply downloadPage(const RequestContext& context);
    static Reply homePage(const RequestContext& context);
};
