#pragma once

// The floor settings over the real club lobby of club A: three floors, the first with two rule
// sets, the second with one, the third with none; the second login is a vice-president. The
// set-rules panel is a stand-in that keeps what it was opened with.
#include <string>
#include <vector>

#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/model/Club.h"
#include "club/views/ClubXiaLaListNode.h"
#include "club/views/lobby/ClubLobbyBed.h"
#include "club/views/lobby/ClubLobbyDeskListNode.h"
#include "club/views/panels/playWay/ClubCreatePlayWayPanel.h"
#include "club/views/panels/playWay/ClubPlayWayAddNode.h"
#include "club/views/panels/playWay/ClubPlayWayCustomConfigNode.h"
#include "club/views/panels/playWay/ClubPlayWayPanel.h"
#include "common/config/CMNEventConfig.h"
#include "core/event/EventUtils.h"
#include "engine/ui/EditBox.h"
#include "record/Record.h"

class ClubPlayWayBed : public ClubLobbyBed {
protected:
    // One tag for both listeners, so that a single removal takes off the two of them.
    static constexpr const char* kTag = "ClubPlayWayBed";

    static Json ruleSet(int64_t id, const std::string& name) {
        return Json{{"configId", id}, {"customConfigName", name}, {"config", deskConfig()}};
    }
    // The notice is derived from the name, "一楼" giving "一楼公告", so each floor's notice can be told
    // apart after a sync.
    static Json floorOf(const std::string& id, const std::string& name, Json rules) {
        return Json{{"playWayId", id}, {"playWayName", name}, {"notice", name + "公告"}, {"customConfigs", rules}};
    }
    // Extends the base seeds' first club. The first floor's rule sets are numbered from 7001, so
    // two of them get 7001 and 7002; up to 100 stay clear of the second floor's 7101.
    static Json floorSeeds(int ruleSets = 2) {
        Json all = seeds();
        Json& a = all["clubs"][0];
        a["members"].push_back({{"guid", kOther}, {"code", kOtherCode}, {"nickName", "副馆长"}, {"levels", {1}}});
        Json first = Json::array();
        for (int i = 1; i <= ruleSets; ++i) first.push_back(ruleSet(7000 + i, "规则" + std::to_string(i)));
        a["playWays"] = {floorOf("pwA1", "一楼", first), floorOf("pwA2", "二楼", {ruleSet(7101, "二楼规则")}),
                         floorOf("pwA3", "三楼", Json::array())};
        return all;
    }

    void startFloors(float width = 1334, int ruleSets = 2, const Json& firstRules = Json::array()) {
        realPanels = {"ClubPlayWayPanel", "ClubCreatePlayWayPanel"};
        startLobby(width, floorSeeds(ruleSets), firstRules);
        PanelManager::createPanelClass(ClubSetRulesPanelController::PANEL_PATH, [this](const Json& args) {
            opened.push_back({"ClubSetRulesPanel", args});
            return std::make_unique<StandIn>(*this, "ClubSetRulesPanel");
        });
        advance(0.6);
    }
    void booted() override {
        ClubLobbyBed::booted();
        // An event without data is kept as a null entry and not dropped: that is how a test sees
        // the marquee being cleared.
        EventUtils::registeEventListener(kTag, CMNEventConfig::CMN_EVT_CLUBBROADPUSH,
                                         [this](Json& e) { notices.push_back(e.value("data", Json())); });
        EventUtils::registeEventListener(kTag, clubEventConfig::GET_DESK_INFOS,
                                         [this](Json& e) { deskAsks.push_back(e.value("data", Json())); });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they go before the base takes the lobby down and
        // before the lists they fill are destroyed.
        EventUtils::removeAllListeners(kTag);
        ClubLobbyBed::TearDown();
    }

    ClubPlayWayPanel* panel() const {
        return dynamic_cast<ClubPlayWayPanel*>(PanelManager::getInstance().getPanel("ClubPlayWayPanel"));
    }
    // Opens the settings of floor `playWayId` as the lobby's button does, for the default floor.
    ClubPlayWayPanel& open(const std::string& playWayId = "pwA1") {
        // The controller opens the settings for the default floor, so the id is set there first.
        // It stays set afterwards: open("pwA2") also makes pwA2 the lobby's default, which the
        // deletion test relies on.
        ClubManager::getInstance().setDefaultPlayWayId(playWayId);
        ClubLobbyController::getInstance().showPlayWaySettings();
        EXPECT_TRUE(pumpUntil([this] { return panel() && panel()->isActive(); }));
        advance(0.3);
        return *panel();
    }
    std::shared_ptr<Club> clubA() const { return ClubManager::getInstance().findClub(kClubA); }
    // A finished edit: the box's "ended" event with that text.
    static void edit(eng::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        box->setText(text);
        box->closeKeyboard();
    }
    // Empty while the panel or its list is not there, so it can be polled. The nodes belong to the
    // list and are replaced when it is rebuilt; fetch them again after a change.
    std::vector<eng::Node*> rows() const {
        return panel() && panel()->listView() ? panel()->listView()->getItems() : std::vector<eng::Node*>{};
    }
    // The rule-set names of the list's rows, then "+" for the add row.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        for (eng::Node* n : rows()) {
            if (auto* r = dynamic_cast<ClubPlayWayCustomConfigNode*>(n))
                out.push_back(Record::text(r->customConfig(), "customConfigName"));
            else if (dynamic_cast<ClubPlayWayAddNode*>(n))
                out.push_back("+");
        }
        return out;
    }
    // Bodies in the order the peer received them, so back() is the latest. Wait for the request
    // first, as the list may be empty.
    std::vector<Json> asks(const std::string& path) {
        std::vector<Json> out;
        for (const auto& r : receivedOn(path)) out.push_back(bodyOf(r));
        return out;
    }
    // Waits for the alert to appear, so it also serves as the wait for the reply that raises it.
    bool alertShown(const std::string& text) {
        return pumpUntil([this, text] { return alertWith(text) != nullptr; });
    }
    void shootFloors(const std::string& name) {
        advance(0.3);
        drawFrame();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "club", name);
    }

    std::vector<Json> notices;
    std::vector<Json> deskAsks;
};
