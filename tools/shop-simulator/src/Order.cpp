/*
 * Makes up past orders from a list of title ids and renders an order as JSON. history cuts the ids
 * into consecutive groups and draws the payment details from a seeded generator. An Order holds
 * ids and no prices, so toJson looks the titles up in the catalogue and adds up the amount on
 * every call.
 */
#include "Order.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Catalogue.h"
#include "Random.h"

nlohmann::ordered_json Order::toJson(const Catalogue& catalogue) const {
    nlohmann::ordered_json media = nlohmann::ordered_json::array();
    long long amount = 0;
    for (std::int64_t mediaId : mediaIds) {
        const MediaItem* item = catalogue.find(mediaId);
        // An unknown id adds neither a title nor money; an order with no known titles has an empty
        // media list and the amount "0".
        if (!item)
            continue;
        media.push_back(item->toJson({}, true, false));
        // The price is text; atoll gives 0 when it is empty or does not start with a number.
        amount += std::atoll(item->pricesum.c_str());
    }
    return {{"entered", entered},
            {"order_id", id},
            {"paysys", paysys},
            {"transaction_id", transactionId},
            {"transaction_amount", std::to_string(amount)},
            {"media", media}};
}

std::vector<Order> Order::history(std::uint64_t seed, const std::vector<std::int64_t>& ids) {
    static const std::vector<std::string> services = {"c", "j", "u", "n", "y"};
    std::vector<Order> orders;
    Random random = Random::forKey(seed, 4000, 7);
    for (std::size_t next = 0; next < ids.size();) {
        Order order;
        order.id = 4001 + static_cast<std::int64_t>(orders.size());
        // The minimum caps the last group: seven ids with draws 3, 3 and 2 give orders of 3, 3 and
        // 1 titles.
        const std::size_t count = std::min<std::size_t>(ids.size() - next, random.between(2, 3));
        order.mediaIds.assign(ids.begin() + static_cast<std::ptrdiff_t>(next),
                              ids.begin() + static_cast<std::ptrdiff_t>(next + count));
        next += count;
        order.paysys = random.pick(services);
        char text[32];
        // Days stop at 28 so that the date exists in every month.
        std::snprintf(text, sizeof text, "2023-%02d-%02d %02d:%02d:%02d", random.between(1, 12),
                      random.between(1, 28), random.between(8, 22), random.between(0, 59),
                      random.between(0, 59));
        order.entered = text;
        // The remainder is at most 8999999999, so the sum always has ten digits.
        order.transactionId = std::to_string(random.next() % 9000000000ULL + 1000000000ULL);
        orders.push_back(order);
    }
    return orders;
}
