/*
 * Draws the table cloth, the game tag and the match rate, and redraws each part when its own event
 * arrives. Loading draws both parts once and then registers two listeners: a theme change rebuilds
 * the cloth and tag, and a new round refreshes the rate text. The theme comes from PHZTableTheme,
 * whose index also picks the cloth node, while the rate is read from the game record at each
 * refresh. Both paths return early when the layout is absent.
 */
#include "phz/views/bg/PHZGameBg.h"

#include <algorithm>

#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/util/AdaptiveUtil.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/bg/PHZTableTheme.h"

namespace {

constexpr float kClothH = 750.f;
constexpr float kClothW = 1624.f;

const phz::PHZGameData* record() {
    phz::PHZNamespace* ns = phz::PHZNamespace::find();
    return ns && ns->gameplayCtl ? &ns->gameplayCtl->getGameData() : nullptr;
}

}  // namespace

PHZGameBg::PHZGameBg() : BaseScene("PHZGameBg", LAYOUT_PATH) {}

void PHZGameBg::onLoad() {
    updateGameBg();
    updateGameRate();
    EventUtils::registeEventListener(EVENT_TAG, phz::PHZTableTheme::GAME_BG_CHG, [this](Json&) { updateGameBg(); });
    EventUtils::registeEventListener(EVENT_TAG, phz::eventIdx::EVENT_UPDATE_CURROUND,
                                     [this](Json&) { updateGameRate(); });
}

void PHZGameBg::onDestroy() {
    // The listeners capture the bare `this`, so they must be gone before the scene is.
    EventUtils::removeAllListeners(EVENT_TAG);
}

void PHZGameBg::updateGameBg() {
    eng::Node* root = layout();
    if (!root) return;
    const int index = phz::PHZTableTheme::currentIndex();
    const phz::PHZTableTheme::Theme& theme = phz::PHZTableTheme::get(index);
    std::unique_ptr<eng::Node> cloth = DisplayUtils::getAttiredNode(std::to_string(index));
    if (eng::Node* bg = root->getChildByName("Bg")) bg->setVisible(false);
    if (cloth->getChildByName("effect")) {
        const eng::Director* d = eng::Director::getInstance();
        const eng::Size s = d ? d->getVisibleSize() : eng::Size{kClothW, kClothH};
        // The larger ratio makes the cloth cover the screen on both axes: 1624 by 900 gives
        // max(1.2, 1) = 1.2, and the extra width runs off the sides.
        cloth->setScale(std::max(s.height / kClothH, s.width / kClothW));
    }
    if (eng::Node* back = cloth->getChildByName("back")) AdaptiveUtil::adaptFillIpad(back);
    if (eng::Node* holder = root->getChildByName("aniNode")) {
        // Emptied first, or each theme change would stack another cloth on the last.
        holder->removeAllChildren();
        holder->addChild(std::move(cloth));
    }
    if (auto* tag = dynamic_cast<eng::Sprite*>(root->getChildByName("gameTag"))) {
        if (auto frame = ResManager::getInstance().loadFrame(theme.phzTag.url)) tag->setSpriteFrame(std::move(frame));
        // Clamped before the cast, as 300 would otherwise wrap to 44.
        tag->setOpacity(static_cast<uint8_t>(std::clamp(theme.phzTag.opacity, 0, 255)));
    }
}

void PHZGameBg::updateGameRate() {
    auto* title = layout() ? dynamic_cast<eng::Label*>(layout()->getChildByName("title")) : nullptr;
    if (!title) return;
    const phz::PHZGameData* game = record();
    // Read in place: the room's whole config is not copied for one field.
    static const Json kNoConfig;
    const Json& config = game ? game->getConfig() : kNoConfig;
    const Json base = config.is_object() && config.contains("baseScore") ? config["baseScore"] : Json(0);
    // A string score is taken as plain text because dump() would put quotes around it; a number
    // goes through dump(), and a missing score shows 0.
    title->setString("比赛倍率:" + (base.is_string() ? base.get<std::string>() : base.dump()));
    title->setVisible(game && game->getGameType() == phz::enums::GAME_TYPE::TIME_MATCH);
}
