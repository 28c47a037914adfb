#pragma once

// The club lobby itself against the peer's club store, with two seeded clubs of the robot
// login: A of the cost mode, where the login is president and partner, and B of the month-card
// mode, whose card ends in two days and where the login is a plain member. Both carry a rule
// template of five lines. The club's other dialogs stay stand-ins.
#include <filesystem>
#include <string>

#include "club/controller/ClubFlowBed.h"
#include "club/views/lobby/ClubLobbyBottomNode.h"
#include "club/views/lobby/ClubLobbyTopNode.h"
#include "club/views/lobby/ListItem.h"
#include "club/views/panels/ClubLobbyPanel.h"
#include "core/util/ScreenMetrics.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "lobby/views/scene/LobbySceneBase.h"
#include "platform/PlatformConfig.h"
#include "support/engine/ScreenPictures.h"

class ClubLobbyBed : public ClubFlowBed {
protected:
    static constexpr int64_t kClubA = 800001;
    static constexpr int64_t kClubB = 800002;
    static constexpr const char* kOwnerOfA = "潇湘夜雨人";
    static constexpr const char* kLongValue = "每局结束后按胡息结算并累计总分，直到最后一局打完再统一结算输赢";

    static Json radio(const char* name, const char* field, Json values) {
        return Json{
            {"name", name},   {"field", field}, {"present", 1}, {"group", 1}, {"defaultValue", values[0]["value"]},
            {"value", values}};
    }
    static Json fiveLines() {
        return Json{
            {"_id", "t-five"},
            {"name", "五项跑胡子"},
            {"game", "phz"},
            {"present", 1},
            {"fields",
             {radio("局数", "totalRound", {{{"name", "8局"}, {"value", 8}}, {{"name", "16局"}, {"value", 16}}}),
              radio("人数", "maxPlayers", {{{"name", "3人"}, {"value", 3}}, {{"name", "2人"}, {"value", 2}}}),
              radio("支付", "paymentType",
                    {{{"name", "房主支付"}, {"value", 30}}, {{"name", "AA支付"}, {"value", 10}}}),
              radio("底分", "baseScore", {{{"name", "1分"}, {"value", 1}}, {{"name", "2分"}, {"value", 2}}}),
              radio("结算", "settle", {{{"name", kLongValue}, {"value", 1}}, {{"name", "按局"}, {"value", 2}}})}}};
    }
    static Json deskConfig() {
        return Json{{"templateId", "t-five"}, {"totalRound", 8}, {"maxPlayers", 3},
                    {"paymentType", 30},      {"baseScore", 1},  {"settle", 1}};
    }
    static Json floor(const std::string& id, int64_t club) {
        return Json{{"playWayId", id},
                    {"playWayName", "一楼"},
                    {"notice", "文明游戏"},
                    {"customConfigs", {{{"configId", 7001}, {"customConfigName", "五项"}, {"config", deskConfig()}}}},
                    {"deskInfos",
                     {{{"clubId", club},
                       {"playWayId", id},
                       {"code", "309001"},
                       {"configId", 7001},
                       {"players", Json::array()}}}}};
    }
    static Json seeds() {
        const Json a{{"clubId", kClubA},
                     {"clubName", "湘江竞技馆"},
                     {"operationMode", 1},
                     {"members",
                      {{{"guid", kUserId}, {"nickName", kOwnerOfA}, {"levels", {2, 4}}},
                       {{"guid", "300001"}, {"code", 300001}, {"nickName", "阿青"}, {"online", true}}}},
                     {"playWays", {floor("pwA1", kClubA)}}};
        const Json b{{"clubId", kClubB},
                     {"clubName", "岳麓书院棋牌会所"},
                     {"operationMode", 2},
                     {"monthCard", {{"itemName", "初级月卡"}, {"expiresInSeconds", 2 * 86400}, {"level", 1}}},
                     {"members",
                      {{{"guid", kOther}, {"nickName", "麓山主人"}, {"avatar", ""}, {"levels", {2}}},
                       {{"guid", kUserId}, {"nickName", "我"}}}},
                     {"playWays", {floor("pwB1", kClubB)}}};
        return Json{{"clubs", {a, b}},
                    {"templates", {fiveLines()}},
                    {"clubTabs", {{{"name", "跑胡子"}, {"templateIds", {"t-five"}}}}}};
    }

    // Logs in on a screen of that design width and enters club A through the lobby's club button.
    void startLobby(float width = 1334, const Json& clubSeeds = seeds(), const Json& firstRules = Json::array()) {
        if (width > 1334) {
            frameWidth = 2436;
            frameHeight = 1125;
            designWidth = width;
        }
        realLobby = true;
        // The edition whose home is the lobby scene with its club button.
        bootEdition = {{"clientId", PLT_CLIENT_RM_PLT_LOBBY}};
        startClub(clubScenario(Json::array(), clubSeeds), firstRules);
        booted();
        auto* scene = dynamic_cast<LobbySceneBase*>(SceneManager::getInstance().getRunScene());
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(pumpUntil([scene] {
            return ClubManager::getInstance().isInitClubList() && scene->node("center/btn_tea") != nullptr;
        }));
        advance(1.0);  // the lobby's entrance
        tap(scene->node("center/btn_tea"));
        ASSERT_TRUE(pumpUntil([this] { return top() && top()->club().value("clubId", Json()) == kClubA; }));
        ASSERT_TRUE(pumpUntil([this] { return lobby()->isActive(); }));
    }
    // Runs once the login is done, before the club is entered.
    virtual void booted() {}
    // Changes club through the switcher's row of that club.
    void switchTo(int64_t clubId) {
        tap(clubGetChildByRoute(top()->layout(), "left.bg.btnClubList"));
        ASSERT_TRUE(top()->isClubListShown());
        tap(row(clubId));
        ASSERT_TRUE(pumpUntil([this, clubId] { return top() && top()->club().value("clubId", Json()) == clubId; }));
        drawFrame();
    }

    ClubLobbyPanel* lobby() const {
        return dynamic_cast<ClubLobbyPanel*>(PanelManager::getInstance().getPanel("ClubLobbyPanel"));
    }
    ClubLobbyTopNode* top() const { return lobby() ? lobby()->topNode() : nullptr; }
    ClubLobbyBottomNode* bottom() const { return lobby() ? lobby()->bottomNode() : nullptr; }
    eng::Node* topPart(const char* route) const { return clubGetChildByRoute(top()->layout(), route); }
    eng::Node* bottomPart(const char* route) const { return clubGetChildByRoute(bottom()->layout(), route); }
    std::string text(const char* route) const {
        auto* label = top()->labelNamed(route);
        return label ? label->getString() : "<none>";
    }
    ListItem* row(int64_t clubId) const {
        for (eng::Node* item : top()->listView()->getItems()) {
            auto* r = dynamic_cast<ListItem*>(item);
            if (r && r->club().value("clubId", Json()) == clubId) return r;
        }
        return nullptr;
    }
    // A tap at the node's centre, then time for the tap to count.
    void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Size s = node->getContentSize();
        hd_->tap(node->convertToWorldSpace({s.width / 2, s.height / 2}));
        advance(0.15);
    }
    // The x of a node's centre from the screen's centre.
    static float centreX(eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2}).x - display().width / 2;
    }
    void shoot(const std::string& name) {
        drawFrame();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "clublobby", name);
    }
};
