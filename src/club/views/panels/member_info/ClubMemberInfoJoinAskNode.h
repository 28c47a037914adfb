#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

// The join-request page of the members screen: the requests the club core holds, each with
// its inviter, approved at once or refused after a question, and the invitation of a player
// by user code. It keeps a copy of the core's list and reads it again after every approval or
// refusal, on a drag past the end, and when a pushed request reaches an empty page. It holds
// the club's record. Main thread only.
class ClubMemberInfoJoinAskNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info_join_ask";
    static constexpr const char* ITEM_LAYOUT_PATH = "club.layout.layout_club_member_info_join_ask_item";
    static constexpr float ROW_HEIGHT = 100;
    static constexpr float AVATAR_SIZE = 70;

    ClubMemberInfoJoinAskNode(const Json& club, Json joinAskList);

    void setEmpty();
    void reload();
    // What the invite button does with the box's text.
    void invite();
    void agree(const Json& joinAsk);
    void refuse(const Json& joinAsk);

    const Json& joinAskList() const { return joinAskList_; }
    eng::TableView* table() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    Json clubId() const;
    void buildTable();
    std::unique_ptr<eng::TableViewCell> makeRow(eng::TableView& table);
    void bindRow(eng::TableViewCell& cell, std::size_t row);

    Json club_;
    Json joinAskList_;
    eng::NodeRef table_;
};
