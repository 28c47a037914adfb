#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "club/views/lobby/ClubLobbyDeskNode.h"
#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

// The desks of one club floor in a horizontal table, two desks a column (upper first). The
// columns are built from the copy of the floor's desks taken at the last reload, so that a
// single desk event on a long floor, which reloads nothing, neither shifts a slot nor shows
// another desk in it: an updated desk is merged into the copy, a removed one leaves its slot
// empty and untappable. A drag past the right end asks the next page. Its left edge lies
// `offset` points from the screen's left edge; its origin is its lower-left corner.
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
    const Json& deskInfos() const { return deskInfos_; }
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
    void reload();
    std::size_t cellCount() const;
    std::unique_ptr<eng::TableViewCell> cellAt(eng::TableView& table, std::size_t idx);
    const Json* floorRules() const;

    int64_t clubId_ = -1;
    Json club_;
    Json playWay_;
    Json deskInfos_ = Json::array();
    std::set<std::string> lost_;  // codes removed from the floor since the copy was taken
    ClubLobbyDeskNode::Listener ruleListener_;
    ClubLobbyDeskNode::Listener deskListener_;
    eng::NodeRef table_;
};
