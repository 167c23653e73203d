#pragma once

#include <QString>
#include <functional>
#include <variant>

namespace payments_event {

// Loads the order history.
struct Started {};
// Waits for the server to report the title purchased (every 3 s, at most 60 times).
struct CheckPayment {
    qint64 bookId = -1;
    std::function<void(const QString&)> onError;
    std::function<void()> onSuccess;
    // When the check gives up (a failed request or 60 unanswered polls); no message is shown.
    std::function<void()> onGaveUp;
};

}  // namespace payments_event

using PaymentsEvent = std::variant<payments_event::Started, payments_event::CheckPayment>;
