#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
}

// One record row of a club's record query: room number, game, rounds, end time, one player
// cell per player, and the replay and share buttons, which let a drag through to the table.
// A recycled row drops its cells and builds new ones in `reset`. Main thread only.
class ClubRecordQueryItemNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_record_query_item";
    static constexpr float HEIGHT = 270;
    static constexpr float FIRST_HEAD_X = 130;
    static constexpr float HEAD_SPACING = 200;
    using Listener = std::function<void(ClubRecordQueryItemNode&)>;

    ClubRecordQueryItemNode(eng::TableView& table, eng::Size cellSize);

    // {club, playWay, record, replayListener, shareImageRecordListener, shareTextRecordListener}.
    void reset(const Json& params, Listener replay, Listener shareImage, Listener shareText);
    const Json& record() const { return record_; }
    eng::Node* part(const char* route) const;

private:
    void addHeads();
    void connect(const char* name, Listener ClubRecordQueryItemNode::*listener);

    eng::NodeRef table_;
    // The room-number caption with the club's alias, expanded once per row.
    std::string codePrefix_;
    Json record_ = Json::object();
    Listener replay_;
    Listener shareImage_;
    Listener shareText_;
};
