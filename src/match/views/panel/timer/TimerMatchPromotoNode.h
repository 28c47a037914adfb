#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

// The promotion view of the between-rounds result screen (waiting for the other tables, or
// promoted and waiting for a table): the player's place, the tables still playing and a tip.
class TimerMatchPromotoNode : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_promotonode";
    static constexpr const char* AWAIT_TIP = "等待其他桌打完确定最终排名";
    static constexpr const char* SUCCESS_TIP = "正在配桌请稍后";
    static constexpr float CAPTION_GAP = 6;

    explicit TimerMatchPromotoNode(const Json& state);
    void updateInfo(const Json& state);

private:
    void showNumbers(const Json& state);

    bool sawSuccess_ = false;
};
