#pragma once

#include <memory>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

class ClubMember;
class ClubMemberInfoHeadNodeCustom;
namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

// The partner picker over a member's details: a grid of the club's candidate partners (one
// reply, asked on opening) of which one may be chosen, the member's current partner chosen
// from the start; confirm moves the member into the chosen partner's group, or out of every
// group when the choice was tapped away. Opened with {club, member} (the member by its live
// token). Main thread only.
class ClubMemberInfoGroupPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.member_info.ClubMemberInfoGroupPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info_group";
    static constexpr float GRID_WIDTH = 1064;
    static constexpr float ROW_HEIGHT = 185;
    static constexpr const char* NOTHING_CHOSEN = "请选择一位新的合伙人";

    enum class Choice { NOTHING_YET, NOBODY, PARTNER };

    static void registerClass();
    static void open(const Json& club, const std::shared_ptr<ClubMember>& member);

    explicit ClubMemberInfoGroupPanel(const Json& params);

    void getSelectPartners();
    // A tap on the tile showing that candidate.
    void tapCandidate(const std::shared_ptr<ClubMember>& candidate);
    void confirm();

    Choice choice() const { return choice_; }
    const std::shared_ptr<ClubMember>& chosen() const { return chosen_; }
    const std::vector<std::shared_ptr<ClubMember>>& memberList() const { return memberList_; }
    eng::TableView* table() const;
    ClubMemberInfoHeadNodeCustom* tileOf(const std::shared_ptr<ClubMember>& candidate) const;

protected:
    void onLoad() override;

private:
    void buildTable();
    void bindRow(eng::TableViewCell& cell, std::size_t row);
    // Marks the tile by the choice; the current partner's tile makes it the choice while
    // nothing is chosen yet.
    void markTile(ClubMemberInfoHeadNodeCustom& tile);
    bool isChosen(const std::shared_ptr<ClubMember>& candidate) const;
    void onCandidates(const Json& reply);

    Json club_;
    std::shared_ptr<ClubMember> member_;
    std::vector<std::shared_ptr<ClubMember>> memberList_;
    Choice choice_ = Choice::NOTHING_YET;
    std::shared_ptr<ClubMember> chosen_;
    int colMax_ = 6;
    eng::NodeRef table_;
};
