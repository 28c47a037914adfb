/*
 * Fills the strip at the bottom of the table with the clock, the own player's score and the themed
 * background. onLoad draws all three once; after that a timer refreshes the clock, and two events
 * refresh the score and the background. Each update finds its layout node anew and does without it
 * when it is missing. The text getters read back what the labels show, not the game data.
 */
#include "phz/views/bar/PHZBottomBox.h"

#include <ctime>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/bg/PHZTableTheme.h"

namespace phz {

namespace {

// Null until the round controller exists, so the box can load before it.
const PHZGameData* record() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? &ns->gameplayCtl->getGameData() : nullptr;
}

// dynamic_cast of a null pointer gives null, so a missing node reads as empty text, just like a
// node that is no label.
std::string labelText(const eng::Node* n) {
    const auto* l = dynamic_cast<const eng::Label*>(n);
    return l ? l->getString() : std::string();
}

}  // namespace

PHZBottomBox::PHZBottomBox() : BaseNode("PHZBottomBox", LAYOUT_PATH) {
    setName("PHZBottomBox");
}

void PHZBottomBox::onLoad() {
    // Has to come before updateCoin, which only ever shows the coin and returns early in modes
    // that have none.
    if (eng::Node* coin = layout() ? layout()->getChildByPath("leftBottom/coin") : nullptr) coin->setVisible(false);
    updateBg();
    updateTime();
    updateCoin();
    clock_ = schedule([this](float) { updateTime(); }, kClockInterval);
    const eng::NodeRef self = getRef();
    // Wraps an update method as a listener that ignores the event's payload and does nothing once
    // the box is gone.
    auto call = [self](void (PHZBottomBox::*fn)()) {
        return [self, fn](Json&) {
            if (auto* v = static_cast<PHZBottomBox*>(self.get())) (v->*fn)();
        };
    };
    EventUtils::registeEventListener(EVENT_TAG, eventIdx::EVENT_UPDATE_SCORE, call(&PHZBottomBox::updateCoin));
    EventUtils::registeEventListener(EVENT_TAG, PHZTableTheme::GAME_BG_CHG, call(&PHZBottomBox::updateBg));
}

void PHZBottomBox::onDestroy() {
    // Removal goes by tag, so a listener added under EVENT_TAG is covered here without further
    // code.
    EventUtils::removeAllListeners(EVENT_TAG);
    clock_.cancel();
}

void PHZBottomBox::updateTime() {
    auto* label = layout() ? dynamic_cast<eng::Label*>(layout()->getChildByPath("rightBottom/time")) : nullptr;
    if (!label) return;
    // The time comes from the server, and localtime_r turns it into the device's time zone.
    const std::time_t now = static_cast<std::time_t>(TimeUtils::getServerTime());
    std::tm local{};
    localtime_r(&now, &local);
    // "09:05" takes five characters and the terminator, so eight bytes are enough.
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    label->setString(text);
}

void PHZBottomBox::updateCoin() {
    const PHZGameData* game = record();
    eng::Node* coin = layout() ? layout()->getChildByPath("leftBottom/coin") : nullptr;
    // Only RATE games show the score; in other modes the coin stays hidden as onLoad left it.
    if (!game || !coin || game->getGameType() != enums::GAME_TYPE::RATE) return;
    coin->setVisible(true);
    const PHZPlayerData* self = game->getMyPlayer();
    // Without an own player in the record the label shows a formatted 0.
    if (auto* txt = dynamic_cast<eng::Label*>(coin->getChildByName("txt")))
        txt->setString(StringUtil::formatNum(static_cast<double>(self ? self->getScore() : 0)));
}

void PHZBottomBox::updateBg() {
    const int index = PHZTableTheme::currentIndex();
    const std::string& url = PHZTableTheme::get(index).bottomBoxBg;
    auto* bg = layout() ? dynamic_cast<eng::Sprite*>(layout()->getChildByPath("centerBottom/bg")) : nullptr;
    if (bg) {
        // If the picture cannot be loaded, the previous background stays.
        if (auto frame = ResManager::getInstance().loadFrame(url)) bg->setSpriteFrame(std::move(frame));
    }
    printLog("PHZBottomBox", "update bottombox: %s, bgIndex: %d >>", url.c_str(), index);
}

std::string PHZBottomBox::timeText() const {
    return labelText(layout() ? layout()->getChildByPath("rightBottom/time") : nullptr);
}

std::string PHZBottomBox::coinText() const {
    return labelText(layout() ? layout()->getChildByPath("leftBottom/coin/txt") : nullptr);
}

bool PHZBottomBox::coinShown() const {
    const eng::Node* coin = layout() ? layout()->getChildByPath("leftBottom/coin") : nullptr;
    return coin && coin->isVisible();
}

}  // namespace phz
