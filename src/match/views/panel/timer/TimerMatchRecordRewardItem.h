#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One award of the final record: the item's icon, amount and name, with the tip of a table win.
class TimerMatchRecordRewardItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_record_itemnode";

    // A merged award entry {type, gains {itemId, amount, name}}.
    explicit TimerMatchRecordRewardItem(const Json& entry);
    float getWidth() const;
};
