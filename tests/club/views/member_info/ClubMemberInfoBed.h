#pragma once

// The members screen against the peer's club store, the login entered into club A (cost mode,
// the login its owner and a partner) with 25 further members: a vice-president, two partners
// with their groups, a barred member, remarks, inviters and offline times. Clubs B and C are
// month-card clubs the login owns, with and without a card that grants partners; in D the
// login is a vice-president, in E a plain member.
#include <filesystem>
#include <string>

#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubManagerMemberController.h"
#include "club/model/Club.h"
#include "club/model/ClubMember.h"
#include "club/model/ClubMemberManager.h"
#include "club/views/ClubScreenBed.h"
#include "club/views/panels/ClubMemberInfoPanel.h"
#include "club/views/panels/member_info/ClubMemberInfoDetailsPanel.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "club/views/panels/member_info/ClubMemberInfoJoinAskNode.h"
#include "club/views/panels/member_info/ClubMemberInfoMembersNode.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "support/engine/ScreenPictures.h"

class ClubMemberInfoBed : public ClubScreenBed {
protected:
    static constexpr int64_t kClubA = 800001;
    static constexpr int64_t kClubB = 800002;
    static constexpr int64_t kClubC = 800003;
    static constexpr int64_t kClubD = 800004;
    static constexpr int64_t kClubE = 800005;
    static constexpr int kOthers = 25;
    // Member i (from 1) of club A: guid "5000000i", code 5000000i.
    static std::string guidOf(int i) { return std::to_string(50000000 + i); }
    static int64_t codeOf(int i) { return 50000000 + i; }

    static Json othersOfA() {
        Json list = Json::array();
        for (int i = 1; i <= kOthers; ++i) {
            Json m{{"guid", guidOf(i)},
                   {"code", codeOf(i)},
                   {"nickName", "牌友" + std::to_string(i)},
                   {"joinTime", 1700000000000LL + i * 86400000LL}};
            if (i == 1) m["levels"] = {1};
            if (i == 2 || i == 3) m["levels"] = {4};
            if (i % 2 == 0) m["online"] = true;
            if (i == 5) m["offlineSecondsAgo"] = 7200;
            if (i == 4 || i == 6) m["parentPartner"] = guidOf(2);
            if (i == 6) m["mark"] = "常来的老朋友";
            if (i == 7) m["banGame"] = true;
            if (i == 8) {
                m["referenceId"] = codeOf(1);
                m["referenceNickName"] = "牌友1";
            }
            list.push_back(m);
        }
        return list;
    }
    static Json club(int64_t id, int mode, Json members, Json card = nullptr) {
        Json c{{"clubId", id},
               {"clubName", "馆" + std::to_string(id)},
               {"operationMode", mode},
               {"members", members},
               {"playWays", {{{"playWayId", "pw" + std::to_string(id)}, {"playWayName", "一楼"}}}}};
        if (card.is_object()) c["monthCard"] = card;
        return c;
    }
    static Json card(bool partners) {
        return Json{{"itemName", "初级月卡"}, {"expiresInSeconds", 30 * 86400}, {"partnerPrivilege", partners}};
    }
    static Json seeds() {
        const Json me{{"guid", kUserId}, {"code", kOwnerCode}, {"nickName", "馆主本人"}, {"levels", {2, 4}}};
        const Json owner{{"guid", kOther}, {"code", kOtherCode}, {"nickName", "别人馆主"}, {"levels", {2}}};
        Json a = othersOfA();
        a.insert(a.begin(), me);
        const Json plain{{"guid", "61000001"}, {"code", 61000001}, {"nickName", "散客"}};
        return Json{{"clubs",
                     {club(kClubA, 1, a), club(kClubB, 2, {{{"guid", kUserId}, {"levels", {2}}}}, card(true)),
                      club(kClubC, 2, {{{"guid", kUserId}, {"levels", {2}}}, plain}, card(false)),
                      club(kClubD, 1, {owner, {{"guid", kUserId}, {"levels", {1}}}, plain}),
                      club(kClubE, 1, {owner, {{"guid", kUserId}}})}}};
    }

    // `more` joins the store's scenario record (paging tokens, figures, partner tabs); `clubs`
    // replaces the seeded clubs.
    void start(float width = 1334, const Json& more = Json::object(), const Json& clubs = nullptr) {
        if (width > 1334) {
            frameWidth = 2436;
            frameHeight = 1125;
            designWidth = width;
        }
        if (realPanels.empty()) realPanels = {"ClubMemberInfoPanel"};
        Json world = seeds();
        if (clubs.is_array()) world["clubs"] = clubs;
        for (const auto& [k, v] : more.items()) world[k] = v;
        startClub(clubScenario(Json::array(), world));
        enter(kClubA);
    }
    // Enters the club as the lobby does: its data, its join requests and its pushes.
    void enter(int64_t clubId) {
        bool arrived = false;
        ClubManagerClubController::getInstance().enterClub(clubId, nullptr, [&arrived](bool ok) { arrived = ok; });
        ASSERT_TRUE(pumpUntil([&arrived] { return arrived; }));
        ASSERT_TRUE(pumpUntil([this, clubId] {
            for (const auto& r : receivedOn("club.switchSubscribe"))
                if (bodyOf(r).value("clubId", Json()) == clubId) return true;
            return false;
        }));
        advance(0.5);
    }
    ClubMemberInfoPanel* panel() const {
        return dynamic_cast<ClubMemberInfoPanel*>(PanelManager::getInstance().getPanel("ClubMemberInfoPanel"));
    }
    ClubMemberInfoPanel& open(int64_t clubId = kClubA) {
        const auto club = ClubManager::getInstance().findClub(clubId);
        clubCreatePanel(ClubMemberInfoPanel::MODULE_PATH, Json{{"club", club ? club->root() : Json()}});
        EXPECT_TRUE(pumpUntil([this] { return panel() && panel()->isActive() && panel()->page(); }));
        // The first page's request holds the loading mask over the screen.
        settle();
        return *panel();
    }
    ClubMemberInfoMembersNode* grid() const {
        return panel() ? dynamic_cast<ClubMemberInfoMembersNode*>(panel()->page()) : nullptr;
    }
    ClubMemberInfoJoinAskNode* joinAsks() const {
        return panel() ? dynamic_cast<ClubMemberInfoJoinAskNode*>(panel()->page()) : nullptr;
    }
    // Opens the grid of club A and waits for its first page.
    ClubMemberInfoMembersNode& openGrid() {
        open();
        EXPECT_TRUE(pumpUntil([this] { return grid() && grid()->memberList().size() == 20; }));
        drawFrame();
        return *grid();
    }
    ClubMemberInfoDetailsPanel* details() const {
        return dynamic_cast<ClubMemberInfoDetailsPanel*>(
            PanelManager::getInstance().getPanel("ClubMemberInfoDetailsPanel"));
    }
    // The details dialog once it is filled: one frame after its layout has loaded.
    bool detailsShown() {
        if (!pumpUntil([this] { return details() && details()->isActive(); })) return false;
        advance(0.1);
        return details() != nullptr;
    }
    std::shared_ptr<ClubMember> cached(int64_t clubId, const std::string& guid) {
        return ClubMemberManager::getInstance().getMemberWithGuid(clubId, guid);
    }
    // The member-list requests the page sent, oldest first.
    std::vector<Json> listAsks() {
        std::vector<Json> out;
        for (const auto& r : receivedOn("club.getMemberList")) out.push_back(bodyOf(r));
        return out;
    }
    void tapTab(std::size_t index) {
        ASSERT_NE(panel()->tabList(), nullptr);
        auto items = panel()->tabList()->getItems();
        ASSERT_LT(index, items.size());
        tap(items[index]);
    }
};
