#pragma once

#include "Router.h"

// The shop API's catalogue: the media list, the download record of an e-book, the author list
// and marking a title as read.
//   GET /api/v2/media?limit=&fields=&mtype=   GET /api/v2/download/<id>
//   GET /api/v2/author?limit=                 GET /api/v1/user/read/<id>
class CatalogueRoutes {
public:
    void install(Router& router);

private:
    static Reply media(const RequestContext& context);
    static Reply download(const RequestContext& context);
    static Reply authors(const RequestContext& context);
    static Reply markRead(const RequestContext& context);
};
