#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BaseNode.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"
#include "names/LobbyEventConfig.h"
#include "peer/PeerServer.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZMQController.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/run.h"
#include "phz/views/scene/PHZGameScene.h"
#include "support/engine/HeadlessDirector.h"

// A headless screen with the scene manager's layers and the game started: the round engine as
// the program runs it, without the table views. Every game event is recorded with the virtual
// time it was raised at; the mode layers and the ting panels are plain stand-ins. No login runs,
// so the first player of a room, 1001 in every room of these tests, is the own player.
class RoundTestBed : public ::testing::Test {
public:
    struct Raised {
        std::string name;
        Json data;
        double at = 0;
    };
    static constexpr const char* kSelf = "1001";

protected:
    RoundTestBed() {
        AppConfig::applyDesignResolution(hd_.director());
        ResManager::getInstance().addResMap("common.TextureMap");
        SceneManager::getInstance().init(&hd_.scene());
        ScheduleUtils::getInstance().init(hd_.scene());
        registerStandIns();
        phz::run();
        for (const char* name : kEvents) record(name);
    }
    // Records one more game event beside the usual ones.
    void record(const std::string& name) {
        EventUtils::registeEventListener("RoundTestBed", name, [this, name](Json& e) {
            raised.push_back({name, e.contains("data") ? e["data"] : Json(), clock_});
        });
    }

    phz::PHZNamespace& ns() { return *phz::PHZNamespace::find(); }
    phz::PHZGameController& game() { return *ns().gameplayCtl; }
    phz::PHZMQController& mq() { return *ns().mqCtl; }
    phz::PHZTingController& ting() { return *ns().tingCtl; }
    phz::PHZGameData& data() { return game().getGameData(); }

    // Steps the virtual clock in frames of 1/60 s.
    void advance(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            hd_.advance(1.0 / 60, 1.f / 60);
            clock_ += 1.0 / 60;
        }
    }
    // Runs frames of no time until the table scene is up.
    bool waitForTable() {
        // Up once its entry is over: the scene is shown and no longer loading.
        return hd_.pumpUntil(
            [] {
                SceneManager& scenes = SceneManager::getInstance();
                return !scenes.isPreparing() && dynamic_cast<PHZGameScene*>(scenes.getRunScene());
            },
            0.f);
    }
    // The table, without its own hand: the bed runs the round engine without the table views, so
    // the end of the deal is the test's to report (onSendCardComplete), not the hand's.
    PHZGameScene* table() {
        auto* scene = dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene());
        if (scene) scene->removeChildByName(PHZGameScene::HAND);
        return scene;
    }

    // Opens the client's stream to the peer, logged in by a token the peer accepts; true once the
    // login's reply came.
    bool connectTo(peer::PeerServer& peer) {
        if (!peer.addScenario(
                Json::parse(R"({"rules": [{"path": "auth.authToken", "reply": {"body": {"statusCode": 0}}}]})")) ||
            !peer.start())
            return false;
        MessageCenter& center = MessageCenter::getInstance();
        if (!center.setMetaDatas({"env"}, {"dev"})) return false;
        auto connected = std::make_shared<bool>(false);
        center.registerHandler("test", &GrpcDefines::auth_authToken,
                               [connected](int, const Json&, const Json&, const std::string&) { *connected = true; });
        center.createNetClient(
            "127.0.0.1", peer.port(),
            [](bool) {
                MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
            },
            MessageCenter::NET_TYPE_GRPC);
        return hd_.pumpUntil([connected] { return *connected; });
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Raised& r : raised) out.push_back(r.name);
        return out;
    }
    std::vector<Raised> raised;
    eng::test::HeadlessDirector hd_;
    double clock_ = 0;

private:
    static void registerStandIns() {
        for (const char* path :
             {"phz.views.gametable.ui.RateGameUI", "phz.views.gametable.ui.SirenGameUI",
              "phz.views.gametable.ui.PHZTimeMatchGameUI", "phz.views.gametable.ui.PHZReplayGameUI"}) {
            const std::string cls = ViewRegistry::className(path);
            ViewRegistry::registerNode(path, [cls](const Json&) { return std::make_unique<BaseNode>(cls); });
        }
        for (const char* path : {phz::PHZTingController::TING_PANEL, phz::PHZTingController::NOT_HU_PANEL}) {
            const std::string cls = ViewRegistry::className(path);
            PanelManager::createPanelClass(path, [cls](const Json&) { return std::make_unique<BasePanel>(cls); });
        }
    }

    static constexpr const char* kEvents[] = {phz::eventIdx::EVENT_SENDINFO,
                                              phz::eventIdx::EVENT_UPDATE_DEALER,
                                              phz::eventIdx::EVENT_SENDHANDCARD,
                                              phz::eventIdx::EVENT_UPDATE_CARDCOUNT,
                                              phz::eventIdx::EVENT_UPDATE_CURROUND,
                                              phz::eventIdx::EVENT_UPDATE_SCORE,
                                              phz::eventIdx::EVENT_UPDATE_HANDCARDBOX,
                                              phz::eventIdx::EVENT_UPDATECARD,
                                              phz::eventIdx::EVENT_TUOGUAN,
                                              phz::eventIdx::EVENT_JOINROOM,
                                              phz::eventIdx::EVENT_MOCARD,
                                              phz::eventIdx::EVENT_DOPLAYCARD,
                                              phz::eventIdx::EVENT_DANGDI_START,
                                              phz::eventIdx::EVENT_UPDATE_TINGBTN,
                                              phz::eventIdx::EVENT_HANDCARD_SHOWTING,
                                              phz::eventIdx::EVENT_TING_LIGHT,
                                              LobbyEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY};
};
