#pragma once

// The members screen's ranking and the partner statistics against the peer: club A (cost
// mode) grows to 45 members, of whom members 26 to 44 are in the login's own group and partner
// 3 is the login's sub-partner; in club B (month card with partner privilege, the login its
// owner) partners 61 to 63 each have a group of members.
#include <algorithm>

#include "club/controller/ClubLobbyController.h"
#include "club/views/member_info/ClubMemberInfoBed.h"
#include "club/views/panels/ClubPartnerGroupPanel.h"
#include "club/views/panels/member_info/ClubMemberInfoRankItem.h"
#include "club/views/panels/member_info/ClubMemberInfoRankNode.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryInMemberNode.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryNode.h"
#include "club/views/panels/member_info/ClubPartnerGroupUserDetailsPanel.h"
#include "core/util/TimeUtils.h"

class ClubRanksBed : public ClubMemberInfoBed {
protected:
    static constexpr int kMembersOfA = 45;

    static Json rankClubs() {
        Json clubs = seeds()["clubs"];
        Json& a = clubs[0]["members"];
        for (int i = kOthers + 1; i < kMembersOfA; ++i)
            a.push_back(Json{{"guid", guidOf(i)},
                             {"code", codeOf(i)},
                             {"nickName", "牌友" + std::to_string(i)},
                             {"parentPartner", kUserId},
                             {"offlineSecondsAgo", 600 * i}});
        a[3]["parentPartner"] = kUserId;
        Json& b = clubs[1]["members"];
        for (int p = 61; p <= 63; ++p) {
            b.push_back(Json{
                {"guid", guidOf(p)}, {"code", codeOf(p)}, {"nickName", "合伙人" + std::to_string(p)}, {"levels", {4}}});
            for (int m = 1; m <= 3; ++m)
                b.push_back(Json{{"guid", guidOf(p * 10 + m)},
                                 {"code", codeOf(p * 10 + m)},
                                 {"nickName", "组员" + std::to_string(p * 10 + m)},
                                 {"parentPartner", guidOf(p)}});
        }
        return clubs;
    }
    void startRanks(float width = 1334, const Json& more = Json::object()) {
        realPanels = {"ClubMemberInfoPanel", "ClubPartnerGroupPanel"};
        start(width, more, rankClubs());
    }

    ClubMemberInfoRankNode* rank() const {
        return panel() ? dynamic_cast<ClubMemberInfoRankNode*>(panel()->page()) : nullptr;
    }
    std::vector<Json> asks(const char* path) {
        std::vector<Json> out;
        for (const auto& r : receivedOn(path)) out.push_back(bodyOf(r));
        return out;
    }
    Json lastAsk(const char* path) {
        const auto all = asks(path);
        return all.empty() ? Json() : all.back();
    }
    // Opens club A's members screen on the ranking and waits for its first page.
    ClubMemberInfoRankNode& openRank(int64_t clubId = kClubA) {
        open(clubId);
        tapTab(1);
        EXPECT_TRUE(pumpUntil([this] { return rank() && !rank()->records().empty(); }));
        settle();
        return *rank();
    }
    // A query the page sends, and the wait for its reply.
    template <class F>
    Json asking(const char* path, F&& act) {
        const std::size_t before = receivedOn(path).size();
        act();
        EXPECT_TRUE(pumpUntil([this, path, before] { return receivedOn(path).size() > before; })) << path;
        settle();
        return lastAsk(path);
    }

    ClubPartnerGroupPanel* groupPanel() const {
        return dynamic_cast<ClubPartnerGroupPanel*>(PanelManager::getInstance().getPanel("ClubPartnerGroupPanel"));
    }
    ClubPartnerGroupQueryNode* groupPage(int type) const {
        return groupPanel() ? dynamic_cast<ClubPartnerGroupQueryNode*>(groupPanel()->pageOf(type)) : nullptr;
    }
    // Opens the partner-group screen of club A as the lobby's partner button does.
    ClubPartnerGroupPanel& openGroup() {
        const auto club = ClubManager::getInstance().findClub(kClubA);
        EXPECT_NE(club, nullptr);
        ClubLobbyController::getInstance().showGroup(*club);
        EXPECT_TRUE(pumpUntil([this] { return groupPanel() && groupPanel()->isActive() && groupPage(0); }));
        settle();
        return *groupPanel();
    }
    void tapGroupTab(std::size_t index) {
        ASSERT_NE(groupPanel(), nullptr);
        ASSERT_NE(groupPanel()->tabList(), nullptr);
        auto items = groupPanel()->tabList()->getItems();
        ASSERT_LT(index, items.size());
        tap(items[index]);
    }
    static int64_t todayStart() { return TimeUtils::getDayStartTimestamp(TimeUtils::getServerTime()); }
};
