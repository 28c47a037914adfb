#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
}

// One round of the club's replay list: room number, game, the round's place among the room's
// rounds, end time, playback code, each player's score of the round, and the play and share
// buttons, which let a drag through to the table. A recycled row builds its cells anew in
// `reset`. Main thread only.
class ClubReplayListItemNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_replay_list_item";
    static constexpr float WIDTH = 1256;
    static constexpr float HEIGHT = 160;
    static constexpr float FIRST_HEAD_X = 130;
    static constexpr float HEAD_SPACING = 245;
    static constexpr float HEAD_RAISE = 60;
    using Listener = std::function<void(ClubReplayListItemNode&)>;

    explicit ClubReplayListItemNode(eng::TableView& table);

    // {club, replay, playListener, shareListener}: the listeners come as arguments.
    void reset(const Json& params, Listener play, Listener share);
    const Json& replay() const { return replay_; }
    eng::Node* part(const char* route) const;

private:
    void addHeads();
    void connect(const char* name, Listener ClubReplayListItemNode::*listener);

    eng::NodeRef table_;
    // The room-number caption with the club's alias, expanded once per row.
    std::string codePrefix_;
    Json replay_ = Json::object();
    Listener play_;
    Listener share_;
};
