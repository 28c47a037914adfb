#pragma once

#include <cstddef>
#include <vector>

#include "core/view/BaseNode.h"

class TimerMatchLobbyData;

// The view of a hall or a sub-hall: its banners in a pager with page dots, and its entries in a
// list beside the pager (centred when there is no banner). Only entries and banners inside their
// time window show. Main thread only.
class TimerMatchSelectedPanel : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_selnode";
    static constexpr float LIST_HEIGHT = 590;
    static constexpr float SIDE_MARGIN = 154;
    static constexpr float PAGER_GAP = 30;
    static constexpr float ENTRY_GAP = 15;

    // Nothing is built without a record.
    explicit TimerMatchSelectedPanel(const TimerMatchLobbyData* hall);

    void updateSelectList(const std::vector<const TimerMatchLobbyData*>& entries);
    void updateAdPage(const std::vector<const TimerMatchLobbyData*>& banners);
    void resetPageIndicator(std::size_t pages);
    void updateIndicator(std::size_t current);
};
