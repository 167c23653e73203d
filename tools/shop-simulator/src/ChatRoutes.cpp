/*
 * Imitates the Telegram sendMessage call without delivering anything. The handler checks token,
 * chat, text, parse mode, markup and length in that order and returns at the first failure, so
 * only messages that pass them all reach the shared chat log. The reply carries the log's message
 * id and the text without HTML markup.
 */
#include "ChatRoutes.h"

#include <cctype>
#include <chrono>

#include "Numbers.h"
#include "TelegramMarkup.h"
#include "Utf8.h"

namespace {

// The status goes out twice, as error_code in the body and as the HTTP status.
Reply refusal(int status, const std::string& description) {
    return Reply::json({{"ok", false}, {"error_code", status}, {"description", description}},
                       status);
}

std::string lowerCase(std::string text) {
    // tolower is undefined for negative values, which bytes of non-ASCII text can be where char is
    // signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void ChatRoutes::install(Router& router) {
    // The token group may be empty, so a missing token still reaches the handler and gets its 401.
    router.get(R"(/chat/bot([^/]*)/sendMessage)", sendMessage);
}

Reply ChatRoutes::sendMessage(const RequestContext& context) {
    const std::string token = context.match(1);
    const std::string chatId = context.param("chat_id");
    const std::string parseMode = context.param("parse_mode");
    const std::string text = context.param("text");
    if (token.empty())
        return refusal(401, "Unauthorized");
    if (chatId.empty())
        return refusal(400, "Bad Request: chat not found");
    if (text.empty())
        return refusal(400, "Bad Request: message text is empty");
    // Modes match in any letter case. Only HTML is checked and stripped, while Markdown text
    // passes through as it is.
    const std::string mode = lowerCase(parseMode);
    if (!mode.empty() && mode != "html" && mode != "markdown" && mode != "markdownv2") {
        return refusal(400, "Bad Request: unsupported parse_mode");
    }
    if (mode == "html") {
        if (const auto problem = TelegramMarkup::check(text)) {
            return refusal(400, "Bad Request: can't parse entities: " + *problem);
        }
    }
    const std::string plain = mode == "html" ? TelegramMarkup::plainText(text) : text;
    // The limit applies to decoded characters after markup, not bytes: "<b>hi</b>" counts as 2.
    if (utf8::decode(plain).size() > kMaxMessageLength) {
        return refusal(400, "Bad Request: message is too long");
    }

    // The log stores the text with its markup and the parse mode as sent, while the reply returns
    // the plain form.
    const long long messageId = context.state().chat().add({token, chatId, parseMode, text});
    long long numericChat = 0;
    // A chat id that parses as an integer is returned as a JSON number, any other as the text
    // received.
    const nlohmann::ordered_json chat = parseInteger(chatId, numericChat)
                                            ? nlohmann::ordered_json(numericChat)
                                            : nlohmann::ordered_json(chatId);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return Reply::json(
        {{"ok", true},
         {"result",
          {{"message_id", messageId},
           {"from", {{"id", 7000001}, {"is_bot", true}, {"first_name", "Varaqon reports"}}},
           {"chat", {{"id", chat}, {"title", "Varaqon support"}, {"type", "supergroup"}}},
           {"date", now},
           {"text", plain}}}});
}
