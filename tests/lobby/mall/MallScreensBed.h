#pragma once

// The mall's real screens against the peer's demo mall: opening them the way the lobby does,
// finding their nodes, tapping and swiping them, and shooting them into test-artifacts/mall.
#include <filesystem>
#include <string>

#include "MallPeerBed.h"
#include "core/ext/NodeEx.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Touch.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "support/engine/ScreenPictures.h"

class MallScreensBed : public MallPeerBed {
protected:
    // `ios` plays the App Store edition with the stand-in wallets.
    void begin(int64_t vb = 200, const Json& overlay = Json::object(), bool ios = false) {
        realScreens = true;
        // The player's attire and its configuration as the demo world has them.
        Json rules = Json::array();
        const Json items = worldFile("items.json");
        for (const Json& rule : items["rules"]) {
            const std::string path = rule.value("path", "");
            if (path == "item.getUserAttired" || path == "item.getAttiredConfig") rules.push_back(rule);
        }
        start(vb, ios, overlay, rules);
        // The server's time follows the virtual clock, so discounts end as the frames run.
        const int64_t base = TimeUtils::deviceTime();
        eng::Director* d = &director();
        const double from = d->getTotalTime();
        TimeUtils::setDeviceClock([d, base, from] { return base + static_cast<int64_t>(d->getTotalTime() - from); });
    }
    // The open panel of that class once it is on screen and done with its opening.
    template <class Panel = BasePanel>
    Panel* panel(const std::string& clsName) {
        auto open = [&]() -> Panel* {
            auto* p = dynamic_cast<Panel*>(PanelManager::getInstance().getPanel(clsName));
            return p && p->isActive() && !p->isClosing() && p->layout() ? p : nullptr;
        };
        if (!pumpUntil([&] { return open() != nullptr; })) return nullptr;
        advance(0.3);
        return open();
    }
    // Closes the message dialogs open (a failed payment's among them).
    void closeAlerts() {
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index))) alert->destroy(true, true);
        }
        advance(0.2);
    }
    bool gone(const std::string& clsName) {
        return pumpUntil([&] { return PanelManager::getInstance().getPanel(clsName) == nullptr; });
    }
    // The mall at that region, as the lobby's shop entries open it.
    template <class Panel = BasePanel>
    Panel* openAt(const Json& region, const std::string& clsName = "MallPanel") {
        EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, region);
        return panel<Panel>(clsName);
    }
    static eng::Node* at(eng::Node* root, const std::string& path) {
        return root ? root->getChildByPath(path) : nullptr;
    }
    static std::string text(eng::Node* root, const std::string& path) {
        auto* label = dynamic_cast<eng::Label*>(at(root, path));
        return label ? label->getString() : std::string("<no label>");
    }
    static bool shown(eng::Node* root, const std::string& path) {
        eng::Node* node = at(root, path);
        return node && NodeEx::isVisible(*node);
    }
    // The price a price node draws now ("" when it draws none), and its struck cost.
    static std::string price(eng::Node* root, const std::string& path) { return text(root, path + "/price"); }
    static bool struck(eng::Node* root, const std::string& path) { return at(root, path + "/struck") != nullptr; }
    void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        hd_->tap(eng::test::HeadlessDirector::centreOf(*node));
        advance(0.1);
    }
    void tap(eng::Node* root, const std::string& path) {
        ASSERT_NE(at(root, path), nullptr) << path;
        tap(at(root, path));
    }
    // A finger's swipe across a node from right to left.
    void swipeLeft(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Rect r = node->getWorldBoundingBox();
        const float y = r.getMidY();
        director().dispatchTouch(eng::TouchPhase::Began, 0, {r.getMaxX() - 40, y});
        for (int i = 1; i <= 6; ++i) {
            director().dispatchTouch(eng::TouchPhase::Moved, 0, {r.getMaxX() - 40 - i * 60.f, y});
            advance(1.0 / 60);
        }
        director().dispatchTouch(eng::TouchPhase::Ended, 0, {r.getMaxX() - 400, y});
        advance(0.6);
    }
    void shoot(const std::string& name) {
        advance(0.3);
        drawFrame();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "mall", name);
    }
    // The goods pushed as if the server had sent the record.
    void pushGoods(const Json& record) { mall().processGoodsInfoData({{"goodsInfo", record}}); }
    void pushLimit(int64_t goodsId, int64_t total, int64_t bought, int limitType = 1) {
        mall().processUserLimitInfo(
            {{"statusCode", 0},
             {"limitInfo",
              {{{"goodsId", goodsId}, {"limitType", limitType}, {"days", 1}, {"totalNum", total}, {"num", bought}}}}},
            "");
    }
};
