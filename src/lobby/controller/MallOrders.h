#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "lobby/model/MallData.h"

// The mall's purchases on their way: each order keeps its own goods and delivery callback from
// the moment it goes out, under the request id its reply will carry, and a money order is then
// kept pending under the order number of its pay data until its payment is delivered. So a
// delivery ends exactly the purchase it answers, once, whatever was bought since; a late,
// repeated or stale delivery finds nothing. Main thread only.
class MallOrders {
public:
    using Callback = std::function<void()>;

    struct Order {
        std::unique_ptr<MallData> goods;
        Callback callback;
        int payKind = 0;  // 0 for an order paid with an item
        std::string orderNo;
    };

    // The order sent under `requestId`.
    void sent(const std::string& requestId, Order order);
    // The order the reply of `requestId` answers, taken out; nothing for another id.
    std::optional<Order> answered(const std::string& requestId);
    // A money order whose payment is under way.
    void pending(Order order);
    // The pending order of that number, taken out; with no number given, the oldest one.
    std::optional<Order> deliver(const std::string& orderNo);
    size_t pendingCount() const { return pending_.size(); }
    size_t sentCount() const { return sent_.size(); }

private:
    std::map<std::string, Order> sent_;
    std::deque<Order> pending_;
};
