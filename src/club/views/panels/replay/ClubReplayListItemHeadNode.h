#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One player of a replay row: the nickname above and the round's score below, red above 0,
// green otherwise. Filled when made and again by `reset`. Main thread only.
class ClubReplayListItemHeadNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_replay_list_item_head";

    // `params`: {player}.
    explicit ClubReplayListItemHeadNode(const Json& params);
    void reset(const Json& params);
    eng::Node* part(const char* name) const;
};
