#pragma once

// The mall against the peer over the real stream: the demo world's mall (res/peer/mall.json)
// with a bag the test sets, the login scenario, and the client logged in and in the lobby. The
// mall's screens are plain panels under their module paths (the pay-method dialog is the real
// one), each creation recorded with its arguments. The client runs as the desktop build, or
// as the App Store edition on a scripted iPhone whose stand-in wallets settle their orders at
// the peer.
#include <memory>
#include <string>
#include <vector>

#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventCallbacks.h"
#include "core/view/ViewRegistry.h"
#include "lobby/controller/MallController.h"
#include "lobby/controller/PayController.h"
#include "lobby/views/panel/mall/MallBuyAlert.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformConfig.h"
#include "support/LoginTestBed.h"
#include "support/platform/ScriptedNativeSide.h"
#include "support/platform/StandInWallets.h"

class MallPeerBed : public LoginTestBed {
protected:
    struct Opened {
        std::string path;
        Json args;
    };
    static constexpr int kVb = ItemController::VB_ID;

    // `vb` V币 held, on the peer and in the client's bag alike; `ios` plays the App Store edition
    // with the wallets.
    void start(int64_t vb, bool ios = false, const Json& mallOverlay = Json::object(),
               const Json& firstRules = Json::array()) {
        const Json bag = {{"itemList", {{{"itemId", kVb}, {"num", vb}, {"userGoodsId", 3}}}}, {"statusCode", 0}};
        const Json configs = {
            {"statusCode", 0},
            {"itemConfList",
             {{{"itemId", 0}, {"name", "金币"}, {"kind", "item"}},
              {{"itemId", 19}, {"name", "元宝"}, {"kind", "item"}},
              {{"itemId", kVb}, {"name", "V币"}, {"kind", "item"}},
              {{"itemId", 106}, {"name", "人民币"}, {"kind", "item"}},
              {{"itemId", 12291}, {"name", "福卡"}, {"kind", "voucher"}},
              {{"itemId", 60},
               {"name", "翠竹桌布7天"},
               {"kind", "attired"},
               {"extra", "attiredId=2&days=7&isForever=0"}},
              {{"itemId", 63}, {"name", "扑克桌布"}, {"kind", "attired"}, {"extra", "attiredId=201&isForever=1"}},
              {{"itemId", 64},
               {"name", "麻将桌布"},
               {"kind", "attired"},
               {"extra", "attiredId=301&days=30&isForever=0"}},
              {{"itemId", 3001}, {"name", "经典桌布"}, {"kind", "attired"}, {"extra", "attiredId=1&isForever=1"}}}}};
        Json rules = firstRules;
        rules.push_back({{"path", "item.synAllItems"}, {"reply", {{"body", bag}}}});
        rules.push_back({{"path", "item.synItemConf"}, {"reply", {{"body", configs}}}});
        startPeer(rules);
        Json mall = worldFile("mall.json");
        mall["mall"]["bag"] = {{std::to_string(kVb), {{"num", vb}, {"userGoodsId", 3}}}};
        mall["mall"].update(mallOverlay);
        ASSERT_TRUE(peer->addScenario(mall));
        startPeerHttp({mall});
        if (!ios) {
            boot();
        } else {
            // The wallets are there before the platform starts, which registers its purchase
            // listener.
            boot({{"id", PLT_MW_APPSTORE}, {"payType", MallController::PLT_PAY_APPSTORE}}, [this] {
                phone = ScriptedNativeSide::install("ios");
                wallets = std::make_unique<StandInWallets>(
                    *phone, [this](const std::string& no) { peer->settleMallOrder(no); });
            });
            // In the store's review the robot logs in through the adapter, as the desktop does.
            PlatformManager::getInstance().setReview(true);
        }
        // The mall's own screens, or plain panels that record their openings.
        std::vector<const char*> stubbed = {DisplayUtils::REWARD_PANEL_PATH};
        if (!realScreens)
            stubbed.insert(stubbed.end(),
                           {MallController::MALL_PANEL, MallController::VB_PANEL, MallController::SML_DETAIL,
                            MallController::BIG_DETAIL, MallController::ATTIRED_DETAIL});
        for (const char* path : stubbed) {
            const std::string p = path;
            PanelManager::createPanelClass(p, [this, p](const Json& args) {
                opened.push_back({p, args});
                return std::make_unique<BasePanel>(ViewRegistry::className(p));
            });
        }
        // The pay-method dialog is the real one, its openings recorded too.
        PanelManager::createPanelClass(MallBuyAlert::MODULE_PATH, [this](const Json& args) {
            opened.push_back({MallBuyAlert::MODULE_PATH, args});
            return std::make_unique<MallBuyAlert>(args);
        });
        for (const char* name : {LobbyEventConfig::LOBBY_EVT_BUY_GOODS_OK}) {
            const std::string n = name;
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) {
                events.push_back({n, e.value("data", Json())});
            });
        }
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
        ASSERT_TRUE(pumpUntil([] { return ItemController::getInstance().getItemCount(kVb) > 0; }) || vb == 0);
    }

    MallController& mall() { return MallController::getInstance(); }
    int requestsOn(const std::string& path) const { return static_cast<int>(receivedOn(path).size()); }
    int openedCount(const std::string& path) const {
        int n = 0;
        for (const Opened& o : opened) n += o.path == path;
        return n;
    }
    const Opened* lastOpened(const std::string& path) const {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
            if (it->path == path) return &*it;
        }
        return nullptr;
    }
    // Opens the mall at that region and waits for its screen.
    void openMall(const Json& region, const char* screen = MallController::MALL_PANEL) {
        const int before = openedCount(screen);
        EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, region);
        ASSERT_TRUE(pumpUntil([&] { return openedCount(screen) > before; }));
    }
    // Taps the first button of the alert showing that text.
    bool confirm(const std::string& text) {
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index));
            if (!alert || alert->isClosing() || alert->tipTxt != text || !alert->okFunc) continue;
            alert->okFunc();
            return true;
        }
        return false;
    }
    // Money orders the peer received, newest last.
    std::vector<Json> moneyOrders() const {
        std::vector<Json> out;
        for (const auto& r : receivedOn("mall.unifiedOrder")) {
            const Json body = bodyOf(r);
            if (body.value("payItemId", 0) == 106) out.push_back(body);
        }
        return out;
    }
    // Waits for a reward panel or the peer's answer to land and the frames to settle.
    void settle() { advance(0.5); }
    int64_t held() const { return ItemController::getInstance().getItemCount(kVb); }

    // Set before start: the mall's screens are the real ones.
    bool realScreens = false;
    std::shared_ptr<ScriptedNativeSide> phone;
    std::unique_ptr<StandInWallets> wallets;
    std::vector<Opened> opened;
};
