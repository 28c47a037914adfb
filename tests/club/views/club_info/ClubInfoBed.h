/*
 * Seeds the peer with six clubs, starts the client against them and gives the tests helpers to
 * open the club info screen, switch its tabs and read what was sent. A test calls start() first,
 * as it builds the scenario and registers the listeners, then open() with one of the club ids,
 * then tapTab(). Requests that reached the peer are read back through asks(), while four lobby and
 * club events are recorded in a shared list that count() reads. TearDown() takes the listeners off
 * again before the base fixture is torn down.
 */
#pragma once

// The club info screen and the month-card dialogs against the peer's club store. The login
// owns a cost-mode club (desks idle, playing and of an unknown state, a long activity log),
// two month-card clubs (a card ending in four days, one with thirty days) and one month-card
// club without a card; it is a vice-president of the other login's cost-mode club (a log with
// a long and a short row) and a plain member of its month-card club.
#include <string>

#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/views/ClubScreenBed.h"
#include "club/views/panels/ClubClubInfoPanel.h"
#include "club/views/panels/ClubVerifyPhonePanel.h"
#include "club/views/panels/club_info/ClubClubInfoDismissDeskNode.h"
#include "club/views/panels/club_info/ClubClubInfoSettingNode.h"
#include "club/views/panels/club_info/ClubClubInfoTrendsNode.h"
#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "core/event/EventUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "names/LobbyEventConfig.h"

class ClubInfoBed : public ClubScreenBed {
protected:
    static constexpr int64_t kOwnCost = 810001;
    static constexpr int64_t kOwnEnding = 810002;
    static constexpr int64_t kOwnLong = 810003;
    static constexpr int64_t kOwnNoCard = 810004;
    static constexpr int64_t kVice = 810005;
    static constexpr int64_t kMember = 810006;
    static constexpr int kTrendCount = 45;

    // The levels array carries the member's rank: seeds() uses 2 for the owner, 1 for a
    // vice-president and an empty array for a plain member.
    static Json member(const std::string& guid, int64_t code, Json levels = Json::array()) {
        return Json{{"guid", guid}, {"code", code}, {"nickName", "牌友" + std::to_string(code)}, {"levels", levels}};
    }
    // Builds a club of two members with the owner first: the login when own is true, the other
    // login when it is false. Code that indexes members depends on this order.
    static Json club(int64_t id, int mode, bool own, Json more = Json::object()) {
        const Json me = member(kUserId, kOwnerCode, own ? Json{2} : Json::array());
        const Json other = member(kOther, kOtherCode, own ? Json::array() : Json{2});
        Json c{{"clubId", id},
               {"clubName", "馆" + std::to_string(id)},
               {"operationMode", mode},
               {"members", own ? Json{me, other} : Json{other, me}},
               {"playWays", {{{"playWayId", "pw" + std::to_string(id)}, {"playWayName", "一楼"}}}}};
        // Entries of more are written last, so they add to the fields above or replace those of
        // the same name.
        for (const auto& [k, v] : more.items()) c[k] = v;
        return c;
    }
    // The lifetime is given as seconds from now, not as a date: 4 * 86400 is a card with four days
    // left. Level 1 gets the primary name and any other level the middle one.
    static Json seededCard(int64_t seconds, int64_t itemId = 12064, int level = 1) {
        return Json{{"itemId", itemId},
                    {"itemName", level == 1 ? "初级月卡" : "中级月卡"},
                    {"expiresInSeconds", seconds},
                    {"level", level},
                    {"maxMembers", 500}};
    }
    // Counts characters, not bytes: the repeated character takes three bytes in UTF-8, so
    // chars(81) is 243 bytes long.
    static std::string chars(std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += "动";
        return out;
    }
    static Json seeds() {
        Json desks = Json::array();
        // Status 0 shows as idle and 1 as playing; 7 is there to reach the text for a state the
        // client does not know.
        for (const auto& [code, status] :
             std::vector<std::pair<std::string, int>>{{"300101", 0}, {"300102", 1}, {"300107", 7}})
            desks.push_back({{"code", code}, {"status", status}, {"round", 0}, {"players", Json::array()}});
        Json own = club(kOwnCost, 1, true, {{"trendCount", kTrendCount}});
        own["playWays"][0]["deskInfos"] = desks;
        Json vice =
            club(kVice, 1, false,
                 {{"trends",
                   {{{"_id", "v1"}, {"content", chars(81)}, {"time", 1767225600000LL}, {"code", kOtherCode}},
                    {{"_id", "v2"}, {"content", chars(10)}, {"time", 1767225000000LL}, {"code", kOwnerCode}}}}});
        // Index 1 is the login, because a club that is not its own lists the other login first.
        // Level 1 replaces the empty array and makes it vice-president.
        vice["members"][1]["levels"] = {1};
        return Json{{"clubs",
                     {own, club(kOwnEnding, 2, true, {{"monthCard", seededCard(4 * 86400)}}),
                      club(kOwnLong, 2, true, {{"monthCard", seededCard(30 * 86400)}}), club(kOwnNoCard, 2, true), vice,
                      club(kMember, 2, false, {{"monthCard", seededCard(4 * 86400)}})}},
                    {"verifyCodes", {"012345"}}};
    }

    // A width above 1334 also switches to the 2436 by 1125 frame; otherwise the base fixture's
    // sizes stay. The sizes are set before startClub() runs. The cards are what the login has in
    // its bag, none by default.
    void start(float width = 1334, const Json& cards = Json::array()) {
        if (width > 1334) {
            frameWidth = 2436;
            frameHeight = 1125;
            designWidth = width;
        }
        realPanels = {"ClubClubInfoPanel", "ClubEquipMonthCardPanel", "ClubEquipMonthCardInBagPanel",
                      "ClubSelectEquipMonthCardClub"};
        startClub(clubScenario(cards, seeds()));
        for (const char* name : {LobbyEventConfig::LOBBY_EVT_OPENBINDPHONE, LobbyEventConfig::LOBBY_EVT_BUY_GOODS,
                                 LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS}) {
            const std::string n = name;
            // Keeps the event's data, or null if it has none, for later checks. The group name is
            // what TearDown() removes the listeners by, and since the lambda captures the fixture,
            // they must not outlive it.
            EventUtils::registeEventListener("ClubInfoBed", n, [this, n](Json& e) {
                events.push_back({n, e.value("data", Json())});
            });
        }
    }
    void TearDown() override {
        EventUtils::removeAllListeners("ClubInfoBed");
        ClubFlowBed::TearDown();
    }
    // The login's bindings; the login scenario binds a phone.
    void unbindPhone() { LoginController::getInstance().getCurUser()->updateBindInfo(Json::object()); }
    // The phone dialog once it is filled: a frame after its layout has loaded.
    bool verifyShown() {
        // The panel is looked up again after the extra second, so one that closed meanwhile gives
        // false.
        if (!pumpUntil([this] { return verify() && verify()->isActive(); })) return false;
        advance(1.0);
        return verify() != nullptr;
    }
    ClubClubInfoPanel* panel() const {
        return dynamic_cast<ClubClubInfoPanel*>(PanelManager::getInstance().getPanel("ClubClubInfoPanel"));
    }
    // Waits until the panel exists, is active and has a page, since the page helpers give null
    // before that. The checks are EXPECT because ASSERT needs a function returning void.
    ClubClubInfoPanel& open(int64_t clubId) {
        const auto c = ClubManager::getInstance().findClub(clubId);
        EXPECT_TRUE(c) << clubId;
        clubCreatePanel(ClubClubInfoPanel::MODULE_PATH, Json{{"club", c ? c->root() : Json()}});
        EXPECT_TRUE(pumpUntil([this] { return panel() && panel()->isActive() && panel()->page(); }));
        settle();
        // Taps count once the screen has stood a moment, as a finger's would.
        advance(1.0);
        return *panel();
    }
    template <class Page>
    Page* page() const {
        // Null when the screen is closed or shows a page of another type, so a test can also use
        // it to check which tab is open.
        return panel() ? dynamic_cast<Page*>(panel()->page()) : nullptr;
    }
    ClubClubInfoSettingNode* setting() const { return page<ClubClubInfoSettingNode>(); }
    ClubVerifyPhonePanel* verify() const {
        return dynamic_cast<ClubVerifyPhonePanel*>(PanelManager::getInstance().getPanel("ClubVerifyPhonePanel"));
    }
    // Bodies of the requests the peer received on that path; the tests take back() as the latest
    // one.
    std::vector<Json> asks(const std::string& path) {
        std::vector<Json> out;
        for (const auto& r : receivedOn(path)) out.push_back(bodyOf(r));
        return out;
    }
    // Counts from 0: the settings page the screen opens with, then the keypad at 1 and the
    // activity log at 2.
    void tapTab(std::size_t index) {
        ASSERT_NE(panel()->tabList(), nullptr);
        auto items = panel()->tabList()->getItems();
        ASSERT_LT(index, items.size());
        tap(items[index]);
    }
    std::size_t count(const std::string& event) const { return eventsNamed(event).size(); }
};
