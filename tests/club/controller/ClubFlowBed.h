#pragma once

// The client logged in against the peer's club store, with the club and game modules loaded and
// every club panel the flows open replaced by a stand-in that records what it was
// opened with and what it was told; the waiting room is a bare panel. A second login talks to
// the store and the rooms through the peer directly. Desk rooms seat no robots, and seats
// under trustee answer at once.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "club/model/ClubManager.h"
#include "club/run.h"
#include "club/views/ClubViewKit.h"
#include "common/model/RuleTemplateManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/controller/LobbyRoomController.h"
#include "phz/run.h"
#include "support/LoginTestBed.h"

class ClubFlowBed : public LoginTestBed {
protected:
    static constexpr const char* kOther = "200777-1";
    static constexpr int64_t kOwnerCode = 884213;
    static constexpr int64_t kOtherCode = 200777;

    struct Opened {
        std::string cls;
        Json params;
    };
    struct Command {
        std::string cls;
        std::string method;
        Json args;
    };

    class StandIn : public BasePanel, public ClubPanelCommands {
    public:
        StandIn(ClubFlowBed& bed, std::string cls) : BasePanel(cls), bed_(bed), cls_(std::move(cls)) {}
        void clubCommand(const std::string& method, const Json& args) override {
            bed_.commands.push_back({cls_, method, args});
        }

    private:
        ClubFlowBed& bed_;
        std::string cls_;
    };

    static Json card(const std::string& userGoodsId, int64_t itemId = 12064) {
        return Json{{"itemId", itemId},       {"userGoodsId", userGoodsId},
                    {"itemName", "初级月卡"}, {"expireTime", 4102444800000LL},
                    {"isNew", false},         {"level", 1},
                    {"maxMembers", 500}};
    }
    // The store's scenario: both logins' codes, and the owner's month cards.
    static Json clubScenario(const Json& cards, const Json& more = Json::object()) {
        Json club{{"users", {{kUserId, kOwnerCode}, {kOther, kOtherCode}}}, {"monthCards", cards}, {"floorDesks", 25}};
        for (const auto& [k, v] : more.items()) club[k] = v;
        return Json{{"club", club}};
    }

    // `firstRules` win over the login scenario's.
    void startClub(const Json& scenario, const Json& firstRules = Json::array()) {
        peerClubConfig = scenario["club"];
        peer::PeerOptions options;
        options.rooms.robotDelayMs = -1;
        options.rooms.robotThinkMs = 0;
        peer = std::make_unique<peer::PeerServer>(options);
        ASSERT_TRUE(peer->addScenario(Json{{"rules", firstRules}}));
        // The rooms a login still sits in are the peer's rooms', not the login scenario's answer.
        Json login = scenarioFile("login.json");
        Json& rules = login["rules"];
        rules.erase(std::remove_if(rules.begin(), rules.end(),
                                   [](const Json& r) { return r.value("path", "") == "room.getPlayingRooms"; }),
                    rules.end());
        ASSERT_TRUE(peer->addScenario(login));
        ASSERT_TRUE(peer->start());
        ASSERT_TRUE(peer->addScenario(scenario));
        boot(bootEdition);
        ViewRegistry::registerModule("phz.run", &phz::run);
        phz::run();
        PanelManager::createPanelClass(LobbyRoomController::ROOM_PANEL,
                                       [](const Json&) { return std::make_unique<BasePanel>("RoomPanel"); });
        for (const char* cls :
             {"ClubLobbyPanel", "ClubHintCreateClubPanel", "ClubHintJoinClubPanel", "ClubCreateClubPanel",
              "ClubEquipMonthCardPanel", "ClubEquipMonthCardInBagPanel", "ClubSelectEquipMonthCardClub",
              "ClubPlayWayPanel", "ClubRecordPanel", "ClubReplayListPanel", "ClubPushInviteJoinRoomPanel",
              "ClubInviteJoinRoomPanel", "ClubDismissClubSuccessPanel", "ClubPartnerGroupPanel", "ClubMemberInfoPanel",
              "ClubLobbyRuleListStartPanel", "ClubCreatePlayWayPanel", "ClubClubInfoPanel"}) {
            const std::string c = cls;
            if (realLobby && (c == "ClubLobbyPanel" || c == "ClubLobbyRuleListStartPanel")) continue;
            if (std::find(realPanels.begin(), realPanels.end(), c) != realPanels.end()) continue;
            PanelManager::createPanelClass("club.views.panels." + c, [this, c](const Json& args) {
                opened.push_back({c, args});
                return std::make_unique<StandIn>(*this, c);
            });
        }
        ViewRegistry::registerModule("club.run", &club::run);
        loginByAccount();
        ASSERT_TRUE(pumpUntil([] { return ClubManager::getInstance().isInit(); }));
        // Entering the lobby closes every panel: the tests open theirs once it is shown. A login
        // with a room in play (a scripted answer for the playing rooms) goes back to the room.
        const bool roomInPlay = std::any_of(firstRules.begin(), firstRules.end(), [](const Json& rule) {
            return rule.value("path", std::string()) == "room.getPlayingRooms";
        });
        if (!roomInPlay) {
            ASSERT_TRUE(waitForLobby());
        }
    }
    void TearDown() override { RuleTemplateManager::clear(); }

    std::vector<Opened> openedAs(const std::string& cls) const {
        std::vector<Opened> out;
        for (const Opened& o : opened) {
            if (o.cls == cls) out.push_back(o);
        }
        return out;
    }
    bool isOpen(const std::string& cls) const { return PanelManager::getInstance().getPanel(cls) != nullptr; }
    AlertClose* alertWith(const std::string& text) const {
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index));
            if (alert && !alert->isClosing() && alert->tipTxt == text) return alert;
        }
        return nullptr;
    }
    // Presses the alert's first (ok) or second button.
    void press(const std::string& text, bool ok = true) {
        AlertClose* alert = alertWith(text);
        ASSERT_NE(alert, nullptr) << text;
        AlertClose::Callback fn = ok ? alert->okFunc : alert->cancelFunc;
        alert->destroy(true, true);
        if (fn) fn();
    }
    Json otherAsks(const std::string& path, const Json& body) { return peer->clubRequestAs(kOther, path, body).body; }
    static bool roomPanelOpen() {
        BasePanel* p = PanelManager::getInstance().getPanel("RoomPanel");
        return p && !p->isClosing();
    }
    // A rule set of one two-player round.
    static Json ruleSet(const std::string& name) {
        return Json{{"customConfigName", name},
                    {"autoCreate", false},
                    {"deskCount", 1},
                    {"clientRules", "{}"},
                    {"config", {{"game", "phz"}, {"maxPlayers", 2}, {"totalRound", 1}, {"paymentType", 30}}}};
    }
    // A club of the other login that this login has joined, with a rule set on its first floor
    // and a desk the other login opened and sits at.
    struct TheirDesk {
        int64_t clubId = 0;
        Json playWayId;
        Json configId;
        std::string code;
    };
    TheirDesk theirDesk(bool joined = true) {
        TheirDesk d;
        d.clubId = otherAsks("club.create", {{"clubName", "他馆"}, {"operationMode", 1}}).value("clubId", int64_t{0});
        if (joined) {
            peer->club().request(-1, kUserId, "club.joinClub", {{"clubId", d.clubId}}, peerClubConfig);
            otherAsks("club.approveJoinClub", {{"clubId", d.clubId}, {"code", kOwnerCode}, {"agree", true}});
        }
        d.playWayId = otherAsks("club.getClubInfo", {{"clubId", d.clubId}})["clubInfo"]["playWays"][0]["playWayId"];
        d.configId =
            otherAsks("club.createCustomConfig", {{"clubId", d.clubId},
                                                  {"playWayId", d.playWayId},
                                                  {"customConfig", ruleSet("二人一局")}})["customConfig"]["configId"];
        const Json desk =
            otherAsks("club.createDesk", {{"clubId", d.clubId}, {"playWayId", d.playWayId}, {"configId", d.configId}});
        d.code = std::to_string(desk["room"]["code"].get<int>());
        return d;
    }
    // A club of the owner made on the store directly.
    int64_t storeClub(const std::string& name, int mode = 1) {
        const Json reply =
            peer->club()
                .request(-1, kUserId, "club.create", {{"clubName", name}, {"operationMode", mode}}, peerClubConfig)
                .reply.body;
        return reply.value("clubId", int64_t{0});
    }

    // The club lobby and its start dialog themselves instead of stand-ins, and the edition's
    // fields the boot changes.
    bool realLobby = false;
    // Further panels of the list above that the test uses for real.
    std::vector<std::string> realPanels;
    Json bootEdition = Json::object();
    Json peerClubConfig;
    std::vector<Opened> opened;
    std::vector<Command> commands;
};
