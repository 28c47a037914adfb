#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

class Club;
class ClubMember;
class ClubMemberInfoHeadNode;
namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

// The members page of the members screen: the online count out of the club's total, a
// recycling grid of member tiles twenty at a time, the member and inviter searches for the
// club's managers, and the member details for the owner and vice-presidents. Without a search
// it shows the club core's cached list (the same records); with one, records of its own made
// from the search replies. It holds the club's record; roles are read from the live club.
// Main thread only.
class ClubMemberInfoMembersNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info_members";
    static constexpr float ROW_HEIGHT = 185;
    using Members = std::vector<std::shared_ptr<ClubMember>>;

    ClubMemberInfoMembersNode(const Json& club, Members memberList);

    void setSearch();
    void setOnlineAndMax();
    void setEmpty();
    void showMemberDetais(const std::shared_ptr<ClubMember>& member);
    void showModifyMark(const std::shared_ptr<ClubMember>& member);
    void onGetMemberList(const Json& event);
    void onUpdateClub(const Json& event);
    void getMemberListWithFirst();
    void getMemberListWithBackward();
    void requestLocalCacheMemberList();
    void cleanViewCacheMemberList();
    bool isUseCondition() const;
    void setMemberCondition();
    void setReferenceCondition();
    void requestMemberListWithCondition();
    void requestMemberListWithConditionWithClean();
    // A drag past the grid's end.
    void loadMore();

    const Members& memberList() const { return memberList_; }
    const Json& condition() const { return condition_; }
    int colMax() const { return colMax_; }
    float interval() const { return interval_; }
    eng::TableView* table() const;
    // The tile showing that member, when its row is in view.
    ClubMemberInfoHeadNode* tileOf(const std::shared_ptr<ClubMember>& member) const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::shared_ptr<Club> liveClub() const;
    Json clubId() const;
    void buildTable();
    void connectButtons();
    void readCondition(const char* box, const char* codeKey, const char* nameKey);
    void searchOrShowCache();
    void reloadGrid();
    // The list event's rows as records: the cache's for the rows it holds, new ones otherwise.
    Members resolve(const Json& rows) const;

    Json club_;
    Members memberList_;
    Json condition_ = Json::object();
    int colMax_ = 6;
    float interval_ = 0;
    eng::NodeRef table_;
    // The list this page raises from its search path, taken back by its own list event.
    std::optional<Members> ownList_;
};
