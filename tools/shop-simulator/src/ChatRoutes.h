#pragma once

#include "Router.h"

// The chat service (Telegram Bot API) that error reports are sent to:
//   GET /chat/bot<TOKEN>/sendMessage?chat_id=&parse_mode=&text=
// Any non-empty token and chat id are accepted; accepted messages are recorded.
class ChatRoutes {
public:
    static constexpr std::size_t kMaxMessageLength = 4096;  // characters, after markup

    void install(Router& router);

private:
    static Reply sendMessage(const RequestContext& context);
};
