/*
 * Hands each order out by value and removes it from its container in the same step, so no second
 * caller can end it again.
 */
#include "lobby/controller/MallOrders.h"

#include <algorithm>

void MallOrders::sent(const std::string& requestId, Order order) {
    sent_[requestId] = std::move(order);
}

std::optional<MallOrders::Order> MallOrders::answered(const std::string& requestId) {
    const auto it = sent_.find(requestId);
    if (requestId.empty() || it == sent_.end()) return std::nullopt;
    Order order = std::move(it->second);
    sent_.erase(it);
    return order;
}

void MallOrders::pending(Order order) {
    pending_.push_back(std::move(order));
}

std::optional<MallOrders::Order> MallOrders::deliver(const std::string& orderNo) {
    // An empty number takes the front, the order pushed first. With B1 and B2 pending, asking for
    // B2 leaves B1 waiting.
    auto it = orderNo.empty() ? pending_.begin()
                              : std::find_if(pending_.begin(), pending_.end(),
                                             [&orderNo](const Order& o) { return o.orderNo == orderNo; });
    if (it == pending_.end()) return std::nullopt;
    Order order = std::move(*it);
    pending_.erase(it);
    return order;
}
