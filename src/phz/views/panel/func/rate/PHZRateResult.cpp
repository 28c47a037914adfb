/*
 * Builds the result panel from the Json it is given, turning that into one const record which it
 * shares with the body. onLoad sets the title, puts the body into the center node, decides whether
 * sharing is allowed and then wires the buttons. Leaving and the next round go to the rate
 * controller, while sharing hides the buttons, captures the screen and finishes in a callback.
 */
#include "phz/views/panel/func/rate/PHZRateResult.h"

#include <cstdio>
#include <string>

#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/Widget.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "names/LobbySettings.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZRateController.h"
#include "phz/views/panel/func/rate/PHZRateItemResult.h"
#include "phz/views/result/PHZRateResultData.h"
#include "phz/views/result/ResultViewKit.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace phz {
namespace {

using Kit = ResultViewKit;

// showButtons walks this list, while bindButtons names each button itself, so a new button has to
// be added in both.
constexpr const char* kButtons[] = {"btn_backLobby", "btn_next", "btn_share"};

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = std::string(resIndex::RES_LAYOUT) + resIndex::LAYOUT_RATE_RESULT;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

// Tolerates malformed input: a result that is no object yields an empty room and a null id, and a
// flyType that is absent or not an integer becomes -1.
std::shared_ptr<const PHZRateResultData> recordOf(const Json& result) {
    const Json room = result.is_object() ? result.value("room", Json::object()) : Json::object();
    const Json own = result.is_object() ? result.value("myGUid", Json()) : Json();
    const Json fly = result.is_object() ? result.value("flyType", Json(-1)) : Json(-1);
    return std::make_shared<const PHZRateResultData>(room, Record::asId(own),
                                                     fly.is_number_integer() ? fly.get<int>() : -1);
}

// Looked up at each tap instead of being kept, so a button does nothing once the namespace or its
// controller is gone.
PHZRateController* rateController() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->rateCtl.get() : nullptr;
}

// Server time, zero-padded: 9 hours 5 minutes gives "09:05". It is written once on loading and
// does not tick.
std::string clockText() {
    const DateTable t = TimeUtils::getServerTimeObj();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.min);
    return text;
}

}  // namespace

PHZRateResult::PHZRateResult(const Json& result) : BasePanel(CLS_NAME, options()), record_(recordOf(result)) {}

void PHZRateResult::onLoad() {
    eng::Node* root = layout() ? layout()->getChildByName("animationRoot") : nullptr;
    if (!root) return;
    Kit::setText(root->getChildByPath("centerTop/txt"), record_->getRoomName());
    if (eng::Node* center = root->getChildByName("center")) {
        center->removeAllChildren();
        // The center node owns the body; body_ only points to it.
        body_ = &static_cast<PHZRateItemResult&>(center->addChild(std::make_unique<PHZRateItemResult>(record_)));
    }
    // Has to be set before bindButtons, which uses it to show or hide the share button.
    shareAllowed_ = record_->getIsWin() && !PlatformManager::getInstance().isIOSReview();
    bindButtons();
    Kit::setText(root->getChildByPath("rightBottom/time"), clockText());
}

void PHZRateResult::bindButtons() {
    eng::Node* bottom = layout()->getChildByPath("animationRoot/centerBottom");
    if (!bottom) return;
    auto bind = [bottom](const char* name, std::function<void()> fn) {
        if (auto* button = dynamic_cast<eng::Widget*>(bottom->getChildByName(name)))
            button->addClickEventListener([fn = std::move(fn)](eng::Widget&) { fn(); });
    };
    bind("btn_backLobby", [] {
        if (PHZRateController* rate = rateController()) rate->enterRateLobby();
    });
    bind("btn_next", [] {
        if (PHZRateController* rate = rateController()) rate->nextRound();
    });
    bind("btn_share", [this] { share(); });
    Kit::showIf(bottom->getChildByName("btn_share"), shareAllowed_);
}

void PHZRateResult::showButtons(bool on) {
    eng::Node* bottom = layout() ? layout()->getChildByPath("animationRoot/centerBottom") : nullptr;
    if (!bottom) return;
    for (const char* name : kButtons) {
        // Turning the buttons back on must not reveal a share button that was not allowed.
        const bool allowed = std::string(name) != "btn_share" || shareAllowed_;
        Kit::showIf(bottom->getChildByName(name), on && allowed);
    }
}

void PHZRateResult::share() {
    showButtons(false);
    // The callback may run after the panel has closed. It therefore holds a reference it can test
    // rather than `this`; with the panel gone, a successful capture still raises the event and
    // just the buttons are skipped.
    const eng::NodeRef self = getRef();
    DisplayUtils::clipScreenToImage(LobbySettings::LOBBY_SHARE_IMAGE_NAME, [self](bool ok) {
        auto* panel = dynamic_cast<PHZRateResult*>(self.get());
        if (ok)
            EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_SHARE,
                                      {{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_GOLDRATE}});
        if (panel) panel->showButtons(true);
    });
}

}  // namespace phz
