#pragma once

#include <optional>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// The revival view of the between-rounds result screen: the score a revival restores, the
// players left, the revival's price and its countdown, and the buttons to revive or to give up.
// It writes the outcome into its result state and hands that back to the controller.
class TimerMatchReviveNode : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_revivenode";
    static constexpr const char* SHORT_TEXT = "报名费不足";
    static constexpr const char* FREE_TEXT = "免费";

    explicit TimerMatchReviveNode(const Json& state);
    void updateInfo(const Json& state);
    bool isCounting() const { return deadline_.has_value(); }
    const std::optional<Json>& getCost() const { return cost_; }

private:
    void readCost();
    void updateCountdown();
    void tick();
    void stopCountdown();
    void revive();
    void giveUp();
    void handBack(int state);

    Json state_;
    std::optional<Json> cost_;
    std::optional<int64_t> deadline_;
};
