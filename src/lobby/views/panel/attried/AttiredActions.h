#pragma once

#include <functional>

class AttiredData;

namespace eng {
class Node;
}

// The three action buttons every attire screen carries on one spot: buy (not owned, not held
// in the bag, for sale), use (owned; for the no-frame entry only while a frame is worn) and
// go to the bag (not owned, held in the bag). At most one shows.
class AttiredActions {
public:
    using Shown = std::function<AttiredData*()>;

    // Binds btn_buy, btn_use and btn_go under `group` to the cosmetic `shown` gives at the tap.
    static void bind(eng::Node* group, Shown shown);
    static void refresh(eng::Node* group, const AttiredData* data);
    // Which one shows: "btn_buy", "btn_use", "btn_go" or nullptr.
    static const char* actionFor(const AttiredData& data);
};
