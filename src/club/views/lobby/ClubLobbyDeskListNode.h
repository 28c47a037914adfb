#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "club/views/lobby/ClubLobbyDeskNode.h"
#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

// The desks of one club floor in a horizontal table, two desks a column (upper first). The
// columns follow the floor's desk codes as they stood at the last reload, each slot drawing its
// desk's record as the club holds it now. So a single desk event on a long floor, which reloads
// nothing, neither shifts a slot nor shows another desk in it: an updated desk shows its new
// fields, a removed one leaves its slot empty and untappable, an added one waits for the next
// reload. A drag past the right end asks the next page. Its left edge lies `offset` points from
// the screen's left edge; its origin is its lower-left corner.
//
// The page and list events are heard once per event bus and act on the list that entered the
// screen last, found by a checked reference, so they do nothing once it is gone. Main thread
// only.
class ClubLobbyDeskListNode : public BaseNode {
public:
    struct Props {
        float offset = 0;
        Json club;     // the club record
        Json playWay;  // the floor shown; null for none
        ClubLobbyDeskNode::Listener ruleListener;
        ClubLobbyDeskNode::Listener deskListener;
    };

    static constexpr float CELL_WIDTH = 350;
    static constexpr float CELL_HEIGHT = 550;
    static constexpr int DESKS_PER_CELL = 2;
    static constexpr const char* SHARED_TAG = "ClubLobbyDeskListNode.shared";

    explicit ClubLobbyDeskListNode(Props props);

    int64_t clubId() const { return clubId_; }
    std::string playWayId() const;
    // The desks of the last reload: their count, and the record of the one at a position as the
    // club holds it now (null when the floor lost it).
    std::size_t deskCount() const { return codes_.size(); }
    const Json* deskInfoAt(std::size_t index) const;
    eng::TableView* tableView() const;
    // The desk view at that position of the copy (0-based) while its column is shown.
    ClubLobbyDeskNode* deskAt(std::size_t index) const;
    // The list the shared events act on, or null.
    static ClubLobbyDeskListNode* current();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    static void registerShared();
    void onGetDeskInfos(const Json& data);
    void onChangeDeskInfoList(const Json& data);
    bool isShownFloor(const Json& data) const;
    void copyDesks();
    // The floor's desk list held by the club (the floor record's own without a live club).
    const Json& heldDesks() const;
    void reload();
    std::size_t cellCount() const;
    std::unique_ptr<eng::TableViewCell> cellAt(eng::TableView& table, std::size_t idx);
    const Json* floorRules() const;

    int64_t clubId_ = -1;
    Json playWay_;
    std::vector<std::string> codes_;
    ClubLobbyDeskNode::Listener ruleListener_;
    ClubLobbyDeskNode::Listener deskListener_;
    eng::NodeRef table_;
};
