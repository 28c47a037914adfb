#pragma once

// The club lobby's floors and desks against the peer's club store. Club A (the login is its
// president, the other login a plain member) has three floors: 25 desks of every game and seat
// count, some in play and some with players offline; 8 desks; none. Each of the first two floors
// holds two rule sets; the last holds none. Club B is the other login's, where the login is a
// plain member.
#include <string>
#include <vector>

#include "club/config/ClubEventConfig.h"
#include "club/views/lobby/ClubLobbyBed.h"
#include "club/views/lobby/ClubLobbyDeskListNode.h"
#include "club/views/lobby/ClubLobbyDeskNode.h"
#include "club/views/lobby/ClubLobbyPlayWayNode.h"
#include "club/views/lobby/ListButton.h"
#include "common/config/CMNEventConfig.h"
#include "core/event/EventUtils.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ui/TableView.h"
#include "peer/PeerClubHost.h"
#include "record/Record.h"

class ClubLobbyDeskBed : public ClubLobbyBed {
protected:
    static constexpr const char* kTag = "ClubLobbyDeskBed";

    static Json rule(int configId, const char* name, int players) {
        Json config = deskConfig();
        config["maxPlayers"] = players;
        return Json{
            {"configId", configId}, {"customConfigName", name}, {"autoCreate", configId % 2 == 1}, {"config", config}};
    }
    // The desk at position `i` of a floor: the games and seat counts take turns, every fourth
    // desk plays, every fifth player is offline.
    static Json desk(const std::string& floorId, int i) {
        static const std::vector<std::pair<const char*, int>> kinds = {
            {"phz", 3}, {"phz", 2}, {"vxhzmj", 4}, {"pdk", 3}, {"xq", 2}, {"csmj", 4}, {"tosk", 3}, {"phz", 4}};
        const auto& [game, seats] = kinds[static_cast<std::size_t>(i) % kinds.size()];
        Json players = Json::array();
        for (int s = 0; s < (i % seats) + 1; ++s) {
            players.push_back({{"seat", s},
                               {"nickName", "玩家" + std::to_string(i) + std::to_string(s)},
                               {"avatar", ""},
                               {"status", (i + s) % 5 == 0 ? 2 : 1}});
        }
        return Json{
            {"clubId", kClubA}, {"playWayId", floorId},         {"code", floorId + "-" + std::to_string(100 + i)},
            {"configId", 7001}, {"customConfigName", "五项"},   {"configName", "五项跑胡子"},
            {"game", game},     {"maxPlayers", seats},          {"round", i % 4 == 1 ? 2 : 0},
            {"totalRound", 8},  {"status", i % 4 == 1 ? 1 : 0}, {"deskPlayers", players}};
    }
    static Json floorOf(const std::string& id, const char* name, int desks, bool rules = true) {
        Json list = Json::array();
        for (int i = 0; i < desks; ++i) list.push_back(desk(id, i));
        return Json{{"playWayId", id},
                    {"playWayName", name},
                    {"notice", std::string(name) + "的公告"},
                    {"customConfigs", rules ? Json{rule(7001, "五项", 3), rule(7002, "二人五项", 2)} : Json::array()},
                    {"deskInfos", list}};
    }
    static Json deskSeeds() {
        Json all = seeds();
        Json& a = all["clubs"][0];
        a["members"].push_back({{"guid", kOther}, {"code", kOtherCode}, {"nickName", "阿青"}, {"online", true}});
        a["playWays"] = {floorOf("pwA1", "一楼", 25), floorOf("pwA2", "二楼", 8), floorOf("pwA3", "三楼", 0, false)};
        return all;
    }

    void startDesks(float width = 1334, const Json& firstRules = Json::array()) {
        startLobby(width, deskSeeds(), firstRules);
        ASSERT_TRUE(pumpUntil([this] { return desks() && desks()->clubId() == kClubA; }));
        drawFrame();
    }
    void booted() override {
        EventUtils::registeEventListener(kTag, CMNEventConfig::CMN_EVT_CLUBBROADPUSH,
                                         [this](Json& e) { notices.push_back(e.value("data", Json())); });
    }

    ClubLobbyDeskListNode* desks() const { return lobby() ? lobby()->deskList() : nullptr; }
    ClubLobbyPlayWayNode* floors() const { return lobby() ? lobby()->playWayNode() : nullptr; }
    eng::TableView& table() const { return *desks()->tableView(); }
    int columns() const {
        return static_cast<int>(table().getInnerContainerSize().width / ClubLobbyDeskListNode::CELL_WIDTH + 0.5f);
    }
    // The code the desk view at that position of the list shows; "" for an empty slot.
    std::string codeAt(std::size_t i) const {
        ClubLobbyDeskNode* d = desks()->deskAt(i);
        return d && d->isVisible() ? Record::id(d->deskInfo(), "code") : "";
    }
    // Shows the column of the desk at that position at the list's left edge.
    void scrollTo(std::size_t i) {
        const float x =
            -static_cast<float>(i / ClubLobbyDeskListNode::DESKS_PER_CELL) * ClubLobbyDeskListNode::CELL_WIDTH;
        table().setContentOffset({std::max(x, table().minContainerOffset().x), 0});
        table().updateCells();
        drawFrame();
    }
    // A finger that lands at `from` and moves by `by` in steps of 10 points; `beforeLift` runs
    // while it is still down.
    void pull(eng::Vec2 from, eng::Vec2 by, const std::function<void()>& beforeLift = {}) {
        eng::Director& d = director();
        d.dispatchTouch(eng::TouchPhase::Began, 0, from);
        const int steps = static_cast<int>(std::max(std::abs(by.x), std::abs(by.y)) / 10);
        for (int i = 1; i <= steps; ++i)
            d.dispatchTouch(eng::TouchPhase::Moved, 0, {from.x + by.x * i / steps, from.y + by.y * i / steps});
        if (beforeLift) beforeLift();
        d.dispatchTouch(eng::TouchPhase::Ended, 0, {from.x + by.x, from.y + by.y});
        advance(0.5);
    }
    // The server's desk push for club A.
    void pushDesk(const char* method, const Json& desk, int now = -1, int before = -1) {
        peer->pushSubject(std::to_string(kClubA), "deskInfo",
                          peer::PeerClubHost::subjectBody("deskInfo", method, now, before, {{"deskInfo", desk}}));
    }
    size_t held(const char* floorId) const { return ClubManager::getInstance().findDeskInfos(kClubA, floorId).size(); }
    std::vector<Json> bodiesOn(const std::string& path) const {
        std::vector<Json> out;
        for (const auto& r : receivedOn(path)) out.push_back(bodyOf(r));
        return out;
    }
    ListButton* floorRow(std::size_t i) const { return floors()->buttons().at(i); }

    std::vector<Json> notices;
};
