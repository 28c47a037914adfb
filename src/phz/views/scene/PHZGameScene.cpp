/*
 * Sets up the table when the scene loads and swaps its overlays afterwards. onLoad makes the own
 * hand, registers the listeners that lock, unlock and mark it, lets PHZTableLayers build the other
 * layers, then starts the music and the reading ahead of the results. Children are found by name
 * and stacked by order, so a new overlay takes the name only after the node that held it is
 * removed. The settlement overlay comes with EVENT_SETTLEMENT_A and goes with the next
 * EVENT_SENDINFO.
 */
#include "phz/views/scene/PHZGameScene.h"

#include <iterator>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/AudioManager.h"
#include "core/view/BaseNode.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/constant/PHZResultResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "phz/views/scene/PHZTableLayers.h"
#include "phz/views/settlement/PHZSettlement.h"
#include "record/Record.h"

namespace {

// The results' sounds are read ahead as well, one a frame: each read takes a few milliseconds,
// which the frame a result comes in would otherwise pay.
void preloadResultSounds(eng::Node& scene, std::size_t next) {
    static constexpr const char* kSounds[] = {phz::resIndex::AUDIO_ST_WIN, phz::resIndex::AUDIO_ST_LOSE,
                                              phz::resIndex::AUDIO_RESULT_WIN, phz::resIndex::AUDIO_RESULT_LOSE};
    if (next >= std::size(kSounds)) return;
    AudioManager::preload(kSounds[next]);
    // The delay belongs to the scene node, which is what lets the callback hold the scene by
    // reference. Each step passes on the next index until the list runs out.
    NodeEx::performWithDelay(
        scene, [&scene, next] { preloadResultSounds(scene, next + 1); }, 0.f);
}

}  // namespace

PHZGameScene::PHZGameScene() : BaseScene(CLS_NAME) {}

void PHZGameScene::onLoad() {
    makeHand();
    namespace E = phz::eventIdx;
    // Wraps a handler so that the hand is looked up by name at the moment of the event and passed
    // together with the event's `data`. Without a hand the event does nothing here.
    auto hand = [this](auto fn) {
        return [this, fn](Json& e) {
            if (phz::HandCardsLayout* h = getHand()) fn(*h, Record::field(e, "data"));
        };
    };
    // The listeners share the tag GAME_EVENT, by which onDestroy removes them in one call; one
    // registered under another tag would outlive the scene with a dangling `this`.
    EventUtils::registeAllListeners(
        GAME_EVENT,
        {EventUtils::createEventCustomListener(E::EVENT_SENDINFO, [this](Json&) { settlmentOut(); }),
         EventUtils::createEventCustomListener(E::EVENT_SETTLEMENT_A, [this](Json&) { showSettlement(); }),
         EventUtils::createEventCustomListener(
             E::EVENT_NOTIFYPLAYCARD, hand([](phz::HandCardsLayout& h, const Json&) { h.setEnablePlayCard(true); })),
         EventUtils::createEventCustomListener(E::EVENT_ACTIONCOME, hand([](phz::HandCardsLayout& h, const Json& d) {
                                                   h.setEnablePlayCard(false);
                                                   // Another seat's decisions leave a card the
                                                   // player is dragging in the finger.
                                                   if (isOwnPlayer(d)) h.disableTouchCard();
                                               })),
         EventUtils::createEventCustomListener(E::EVENT_NOTIFYSELECT, hand([](phz::HandCardsLayout& h, const Json& d) {
                                                   // A missing viewId reads as 0, so the hand is locked
                                                   // only when the choice is put to view 1, the own
                                                   // seat.
                                                   if (d.is_object() && d.value("viewId", 0) == 1)
                                                       h.setEnablePlayCard(false);
                                               })),
         EventUtils::createEventCustomListener(E::EVENT_DOPLAYCARD, hand([](phz::HandCardsLayout& h, const Json&) {
                                                   h.setEnablePlayCard(false);
                                                   h.unMarkTingCard();
                                               })),
         EventUtils::createEventCustomListener(E::EVENT_GAME_RESET,
                                               hand([](phz::HandCardsLayout& h, const Json&) { h.unMarkTingCard(); })),
         EventUtils::createEventCustomListener(E::EVENT_TING_LIGHT, hand([](phz::HandCardsLayout& h, const Json& d) {
                                                   // Data that is not a boolean counts as false.
                                                   h.lihgtTingCard(d.is_boolean() && d.get<bool>());
                                               })),
         EventUtils::createEventCustomListener(E::EVENT_HANDCARD_SHOWTING,
                                               hand([](phz::HandCardsLayout& h, const Json& d) {
                                                   if (d.is_object() && d.value("isShow", false)) {
                                                       h.markTingCard();
                                                   } else {
                                                       h.unMarkTingCard();
                                                   }
                                               }))});
    phz::PHZTableLayers::build(*this);
    AudioManager::playBackMusic(phz::resIndex::AUDIO_GAME_BGM, true, phz::resIndex::PHZBGM_V);
    prefetchResults();
}

bool PHZGameScene::isOwnPlayer(const Json& data) {
    const phz::PHZNamespace* ns = phz::PHZNamespace::find();
    const Json* ref = data.is_object() ? Record::find(data, "player") : nullptr;
    // A missing controller or player reference means "not the own seat", so a drag in progress is
    // then left alone.
    if (!ns || !ns->gameplayCtl || !ref || !ref->is_object()) return false;
    const phz::PHZPlayerData* p = ns->gameplayCtl->getGameData().getPlayerByGUid(Record::id(*ref, "guid"));
    return p && p->getIsSelf();
}

// The round result and the mode's final result each come in one frame at the round's end;
// their pictures are decoded in the background while the round is played, so that frame does
// not decode them.
void PHZGameScene::prefetchResults() {
    namespace R = phz::resIndex;
    std::vector<const char*> layouts = {R::LAYOUT_SETTLEMENT, R::LAYOUT_SETTLEMENT_SCORES, R::LAYOUT_SETTLEMENT_BOX};
    const phz::PHZNamespace* ns = phz::PHZNamespace::find();
    // Without a controller or a mode the value is 0. The mode is read just this once, while the
    // scene loads, so one set later adds no layouts to the list.
    const int mode = ns && ns->gameplayCtl ? ns->gameplayCtl->getGameData().getGameMode().value_or(0) : 0;
    namespace G = phz::enums::GAME_TYPE;
    if (mode == G::BATTLE) {
        layouts.insert(layouts.end(),
                       {R::LAYOUT_SIREN_RESULT, R::LAYOUT_SIREN_WINNER, R::LAYOUT_SIREN_LOSER, R::LAYOUT_SIREN_POINT});
    } else if (mode == G::RATE) {
        layouts.insert(layouts.end(), {R::LAYOUT_RATE_RESULT, R::LAYOUT_RATE_USER_WON, R::LAYOUT_RATE_USER_LOSE,
                                       R::LAYOUT_RATE_INFO_WON, R::LAYOUT_RATE_INFO_LOSE});
    }
    for (const char* layout : layouts) CreatorLoader::prefetch(std::string(R::RES_LAYOUT) + layout, prefetched_);
    // The desk cards' sheet too: the round's first discard or group would decode it in the frame
    // it lands in.
    ResManager::getInstance().prefetchTextures({R::CARD_BACK}, prefetched_);
    preloadResultSounds(*this, 0);
}

// The own hand stands at the screen's horizontal centre, just below its bottom edge. The scene
// sits under the scene manager's root, whose origin is the screen's centre, so screen points
// are taken into the scene's space.
void PHZGameScene::makeHand() {
    // A second call must not add another hand under the same name, since getHand looks it up by
    // that name.
    if (getHand()) return;
    auto view = std::make_unique<phz::HandCardsLayout>();
    // The scene's own director is preferred and the shared one is the fallback; with neither, the
    // width is taken as 0.
    const eng::Director* d = getDirector() ? getDirector() : eng::Director::getInstance();
    const float width = d ? d->getVisibleSize().width : 0.f;
    // With a visible width of 1280 the screen point is x 640 and y kBelowBottom under the edge,
    // which is then converted to the scene's space.
    view->setPosition(convertToNodeSpace({width * 0.5f, -phz::HandCardsLayout::kBelowBottom}));
    addChild(std::move(view), HAND_ORDER, HAND);
}

eng::Vec2 PHZGameScene::screenCentre() const {
    const eng::Director* d = getDirector() ? getDirector() : eng::Director::getInstance();
    const eng::Size s = d ? d->getVisibleSize() : eng::Size{};
    return convertToNodeSpace({s.width / 2, s.height / 2});
}

phz::HandCardsLayout* PHZGameScene::getHand() const {
    // Null when no child has the name or the child is of another class, so callers test the
    // result.
    return dynamic_cast<phz::HandCardsLayout*>(getChildByName(HAND));
}

void PHZGameScene::onDestroy() {
    // The table layers register under a tag of their own and remove those listeners themselves in
    // onExit.
    EventUtils::removeAllListeners(GAME_EVENT);
}

bool PHZGameScene::addLayer(const std::string& modulePath, const char* name, int order) {
    std::unique_ptr<BaseNode> layer = ViewRegistry::createNode(modulePath);
    // The new layer is created before the old one is removed, so a path that gives no node leaves
    // the present layer standing.
    if (!layer) return false;
    // Screen layers lay themselves out around the screen's centre.
    layer->setPosition(screenCentre());
    // Frees the name first: two children sharing it would make the lookups by name ambiguous.
    removeChildByName(name);
    addChild(std::move(layer), order, name);
    return true;
}

bool PHZGameScene::addUILayer(const std::string& modulePath) {
    return addLayer(modulePath, UI_LAYER, UI_LAYER_ORDER);
}

void PHZGameScene::clearUILayer() {
    removeChildByName(UI_LAYER);
}

std::optional<std::string> PHZGameScene::getUILayerClsName() const {
    // A layer that is not a BaseView has no class name to give, and so counts like an absent one.
    const auto* layer = dynamic_cast<const BaseView*>(getChildByName(UI_LAYER));
    if (!layer) return std::nullopt;
    return layer->getClsName();
}

bool PHZGameScene::addReplayUI(const std::string& modulePath) {
    // The controls stand at order 8, above the settlement overlay's 7, and under their own name,
    // so changing or clearing the screen layer leaves them in place.
    return addLayer(modulePath, REPLAY_UI, REPLAY_ORDER);
}

void PHZGameScene::removeReplayUI() {
    removeChildByName(REPLAY_UI);
}

void PHZGameScene::showSettlement() {
    // Comes before the controller check, so an old overlay goes even when there is no record
    // source for a new one.
    settlmentOut();
    phz::PHZNamespace* ns = phz::PHZNamespace::find();
    if (!ns || !ns->gameplayCtl) return;
    auto overlay = std::make_unique<phz::PHZSettlement>(ns->gameplayCtl->getSettlementRecord());
    overlay->setPosition(screenCentre());
    addChild(std::move(overlay), SETTLEMENT_ORDER, SETTLEMENT);
}

void PHZGameScene::hideLv1UI() {
    setVisible(false);
}

void PHZGameScene::showLv1UI() {
    setVisible(true);
}

void PHZGameScene::settlmentOut() {
    removeChildByName(SETTLEMENT);
}
