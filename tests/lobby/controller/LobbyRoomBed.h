#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "club/run.h"
#include "common/model/CurrentUser.h"
#include "common/model/RuleTemplateManager.h"
#include "common/model/UserData.h"
#include "common/run.h"
#include "common/views/common/AlertClose.h"
#include "common/views/common/ToastNode.h"
#include "config/AppConfig.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/run.h"
#include "lobby/views/panel/dismissRoom/DismissPanel.h"
#include "lobby/views/panel/dismissRoom/DismissVotePanel.h"
#include "support/FakeGrpcHub.h"
#include "support/ToastTexts.h"
#include "support/engine/HeadlessDirector.h"

// The lobby started over a connected stream whose server the test plays: requests are read
// from what the client sent, replies and pushes are framed as the server sends them, so they
// reach the controllers through the real message center and the lobby's routes. The panels the
// controllers open are plain panels under their module paths, each creation recorded with its
// arguments. The player is user "7".
class LobbyRoomBed : public ::testing::Test {
protected:
    static constexpr const char* kTag = "LobbyRoomBed";
    static constexpr const char* kMe = "7";

    struct Sent {
        std::string requestId;
        Json body;
    };
    struct Opened {
        std::string path;
        Json args;
    };

    LobbyRoomBed() {
        AppConfig::applyDesignResolution(headless.director());
        SceneManager::getInstance().init(&headless.scene());
        ScheduleUtils::getInstance().init(headless.scene());
        RuleTemplateManager::clear();
        user.userData = {{"guid", kMe}, {"code", 1007}, {"nickName", "seven"}, {"avatar", "head.png"}};
        CurrentUser::setSource([this]() -> UserData* { return &user; });
        common::run();
        lobby::run();
        // The club's message layer carries the rule-template fetches.
        club::run();
        for (const char* path :
             {LobbyRoomController::ROOM_PANEL, LobbyRoomController::GPS_PANEL, LobbyRoomController::RESULT_PANEL,
              LobbyRoomController::PLAYBACK_RULE_PANEL, "club.views.panel.ClubLobbyPanel"}) {
            const std::string p = path;
            PanelManager::createPanelClass(p, [this, p](const Json& args) {
                opened.push_back({p, args});
                return std::make_unique<BasePanel>(ViewRegistry::className(p));
            });
        }
        MessageCenter::getInstance().createNetClient("127.0.0.1", 6000, nullptr, MessageCenter::NET_TYPE_GRPC);
        hub.latest()->emitState(GrpcService::CONNECT);
    }
    ~LobbyRoomBed() override {
        EventUtils::removeAllListeners(kTag);
        CurrentUser::setSource(nullptr);
        RuleTemplateManager::clear();
    }

    LobbyRoomController& rooms() { return LobbyRoomController::getInstance(); }
    FakeGrpcService& server() { return *hub.latest(); }

    std::vector<Sent> sent(const std::string& path) {
        std::vector<Sent> list;
        for (const ConnectRequest& r : server().sent) {
            if (r.path() == path) list.push_back({r.requestid(), Json::parse(r.json().empty() ? "null" : r.json())});
        }
        return list;
    }
    void reply(const std::string& path, const Json& body) {
        const std::vector<Sent> list = sent(path);
        ASSERT_FALSE(list.empty()) << path << " was not sent";
        server().reply(list.back().requestId, body.dump());
    }
    void push(const std::string& path, const Json& body) {
        ConnectResponse r;
        r.set_path(path);
        r.set_json(body.dump());
        server().emitFrame(r);
    }
    // The frames arrive on the next frames; a few steps deliver them and the next ticks.
    void settle(int frames = 5) { headless.stepFrames(frames); }

    // Records every event of those names with its data.
    void record(const std::vector<std::string>& names) {
        for (const std::string& n : names) {
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) {
                events.push_back({n, e.contains("data") ? e["data"] : Json()});
            });
        }
    }
    std::vector<Json> eventsNamed(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& [n, data] : events) {
            if (n == name) out.push_back(data);
        }
        return out;
    }
    int openedCount(const std::string& path) const {
        int n = 0;
        for (const Opened& o : opened) n += o.path == path;
        return n;
    }
    // A panel, or one of the dismissal dialogs, which stand on the exit-alert layer instead.
    static bool isOpen(const std::string& clsName) {
        if (clsName == "DismissPanel") return onExitLayer<DismissPanel>();
        if (clsName == "DismissVotePanel") return onExitLayer<DismissVotePanel>();
        BasePanel* p = PanelManager::getInstance().getPanel(clsName);
        return p && !p->isClosing();
    }
    template <class T>
    static bool onExitLayer() {
        eng::Node* layer = SceneManager::getInstance().getExitAlertNode();
        if (!layer) return false;
        for (const auto& child : layer->getChildren()) {
            if (dynamic_cast<T*>(child.get())) return true;
        }
        return false;
    }
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> out;
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index))) {
                if (!alert->isClosing()) out.push_back(alert->tipTxt);
            }
        }
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        test_support::collectToastTexts(SceneManager::getInstance().getRoot(), texts);
        return texts;
    }

    // A waiting private room of that code, the players given by guid, seated in order.
    static Json waitingRoom(int code, const std::vector<std::string>& guids, const std::string& owner) {
        Json seats = Json::array();
        Json players = Json::array();
        for (const std::string& g : guids) {
            seats.push_back(g);
            players.push_back({{"guid", g}, {"nickname", "p" + g}, {"ready", false}, {"isOffline", false}});
        }
        return {{"code", code},
                {"type", 1},
                {"playingState", 1},
                {"round", 0},
                {"owner", owner},
                {"seats", seats},
                {"players", players},
                {"recordId", ""},
                {"config", {{"game", "phz"}, {"templateId", "t1"}, {"totalRound", 8}, {"maxPlayers", 3}}}};
    }

    eng::test::HeadlessDirector headless;
    FakeGrpcHub hub;
    UserData user;
    std::vector<std::pair<std::string, Json>> events;
    std::vector<Opened> opened;
};
