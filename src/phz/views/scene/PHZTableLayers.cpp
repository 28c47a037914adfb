/*
 * Turns the round's events into what the table shows. build puts one node into the scene, makes
 * the layers as the scene's own children and registers a listener per event name, all leading to
 * onEvent. That hands each event to the seats' clocks and the sounds, then to the branch for its
 * name. Handlers find the player by guid and the layers by name when they need them, start an
 * effect or a card's flight, and finish with a delayed step on the seat's area. onSendInfo makes
 * those areas, so it must come before discards and groups can show.
 */
#include "phz/views/scene/PHZTableLayers.h"

#include <vector>

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZSoundController.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/views/action/ActionOptions.h"
#include "phz/views/bar/PHZBottomBox.h"
#include "phz/views/bar/PHZVoiceLayout.h"
#include "phz/views/bar/TuoGuanLayout.h"
#include "phz/views/desk/CardInfoItem.h"
#include "phz/views/desk/DeskLayout.h"
#include "phz/views/desk/HandcardBox.h"
#include "phz/views/desk/SendCardAni.h"
#include "phz/views/desk/ShowCardsLayout.h"
#include "phz/views/effect/EffectLayout.h"
#include "phz/views/effect/TableTime.h"
#include "phz/views/emoji/PHZExpressionLayer.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "phz/views/scene/PHZGameScene.h"
#include "record/Record.h"

namespace phz {

namespace {

namespace E = eventIdx;
namespace D = enums::DECISION_TYPE;
namespace S = enums::CARD_SHOWTYPE;
// `of` finds the node by this name, and build relies on that to notice a table already built.
constexpr const char* NAME = "PHZTableLayers";
// These orders form one stack with the scene's constants, as the layers are its direct children:
// the desk at 0 lies under the hand at 1, the bottom box at 2 over it, and the top layers at 7
// share the settlement's order.
constexpr int DESK_LAYER_ORDER = 0;
constexpr int BOTTOM_ORDER = 2;
constexpr int DESK_ORDER = 3;
constexpr int EFFECT_ORDER = 4;
constexpr int VOICE_ORDER = 5;
constexpr int TUOGUAN_ORDER = 6;
constexpr int TOP_ORDER = 7;
// The choice bar stands right of centre, clear above the top row of the own hand.
constexpr eng::Vec2 kOptionsOffset{120, 90};

PHZGameData* record() {
    // Looked up anew at each call, since the controller may be absent; the result is then null and
    // callers have to test it.
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? &ns->gameplayCtl->getGameData() : nullptr;
}

int viewOf(const PHZPlayerData& p) {
    // A player without a view id counts as view 1, the own seat's.
    return p.getViewId().value_or(1);
}

// The show type of a desk group as the own seat or another seat sees it.
int showTypeFor(int decisionType, bool own) {
    const int type = PHZGameController::getShowTypeByAction(decisionType);
    // Other seats get the type as the action gives it. For the own seat two types have a variant
    // of their own, and the rest pass through unchanged.
    if (!own) return type;
    if (type == S::BACK_ALL) return S::ONLYSELF;
    if (type == S::SHOW1_ONLY) return S::SHOW1_ONLY_SELF;
    return type;
}

}  // namespace

// What has to be remembered between events of one round. A win or a draw sets the mark, onSendInfo
// clears it for the next round, and onSettlement reads it to decide whether the table is emptied.
struct PHZTableLayers::Marks {
    bool roundShown = false;  // the round's hu or draw has been shown since it started
};

PHZTableLayers::PHZTableLayers(PHZGameScene& scene) : scene_(scene), marks_(std::make_shared<Marks>()) {
    setName(NAME);
}

void PHZTableLayers::onExit() {
    EventUtils::removeAllListeners(EVENT_TAG);
}

PHZTableLayers* PHZTableLayers::of(const PHZGameScene& scene) {
    return dynamic_cast<PHZTableLayers*>(scene.getChildByName(NAME));
}

PHZTableLayers& PHZTableLayers::build(PHZGameScene& scene) {
    // A second call gives back the standing node, so neither the layers nor the listeners are
    // doubled.
    if (PHZTableLayers* built = of(scene)) return *built;
    PHZTableLayers& layers = scene.addChild(std::make_unique<PHZTableLayers>(scene));
    layers.makeLayers();
    // The listeners hold a NodeRef and not the node's address: once the node is gone the reference
    // gives null and a late event is dropped.
    const eng::NodeRef self = layers.getRef();
    std::vector<EventListener> listeners;
    for (const char* name : {E::EVENT_SENDINFO,
                             E::EVENT_SENDHANDCARD,
                             E::EVENT_ACTIONCOME,
                             E::EVENT_CUTDOWN,
                             E::EVENT_NOTIFYPLAYCARD,
                             E::EVENT_NOTIFYSELECT,
                             E::EVENT_DOPLAYCARD,
                             E::EVENT_MOCARD,
                             E::EVENT_NOTIFYDISCARD,
                             E::EVENT_EATCARD,
                             E::EVENT_BUMP,
                             E::EVENT_KAIZHAO,
                             E::EVENT_SAO_ACTION,
                             E::EVENT_CHONGZHAO_LCTD,
                             E::EVENT_CHONGZHAO_ACTION,
                             E::EVENT_HU,
                             E::EVENT_DIANPAO,
                             E::EVENT_HUANGZHUANG,
                             E::EVENT_DANGDI_START,
                             E::EVENT_DANGDI_END,
                             E::EVENT_EMOJI,
                             E::EVENT_TUOGUAN,
                             E::EVENT_SETTLEMENT_A,
                             E::EVENT_GAME_RESET,
                             E::EVENT_SHOW_HANDCARDBOX,
                             E::EVENT_UPDATE_HANDCARDBOX,
                             E::EVENT_TIMEUP,
                             E::EVENT_DOACTION}) {
        listeners.push_back(EventUtils::createEventCustomListener(name, [self, name](Json& e) {
            if (auto* l = static_cast<PHZTableLayers*>(self.get())) l->onEvent(name, Record::field(e, "data"));
        }));
    }
    EventUtils::registeAllListeners(EVENT_TAG, std::move(listeners));
    return layers;
}

// The screen's centre in the scene's space: the table's layers are laid out around it.
eng::Vec2 PHZTableLayers::screenCentre() const {
    const eng::Director* d = eng::Director::getInstance();
    const eng::Size s = d ? d->getVisibleSize() : eng::Size{};
    return scene_.convertToNodeSpace({s.width / 2, s.height / 2});
}

void PHZTableLayers::makeLayers() {
    const eng::Vec2 centre = screenCentre();
    // Puts a layer at the screen's centre, moved by `offset`, as a child of the scene. The name
    // given here is the one the lookups below search for, so the two have to agree.
    auto place = [&](std::unique_ptr<eng::Node> node, int order, const char* name, eng::Vec2 offset = {}) {
        node->setPosition(centre + offset);
        scene_.addChild(std::move(node), order, name);
    };
    place(std::make_unique<DeskLayout>(), DESK_LAYER_ORDER, DeskLayout::NAME);
    place(std::make_unique<PHZBottomBox>(), BOTTOM_ORDER, BOTTOM);
    place(std::make_unique<ShowCardsLayout>(), DESK_ORDER, SHOW_CARDS);
    place(std::make_unique<EffectLayout>(), EFFECT_ORDER, EFFECTS);
    place(std::make_unique<ActionOptions>(), EFFECT_ORDER, OPTIONS, kOptionsOffset);
    place(std::make_unique<PHZVoiceLayout>(), VOICE_ORDER, VOICE);
    auto tuoguan = std::make_unique<TuoGuanLayout>();
    // Starts hidden; an EVENT_TUOGUAN for the own player sets its state later.
    tuoguan->setVisible(false);
    place(std::move(tuoguan), TUOGUAN_ORDER, TUOGUAN);
    place(std::make_unique<PHZExpressionLayer>(), TOP_ORDER, EMOJI);
}

template <class T>
T* childAs(const PHZGameScene& scene, const char* name) {
    // Null both for an absent child and for one of another class, so callers have a single test
    // for the two cases.
    return dynamic_cast<T*>(scene.getChildByName(name));
}

CardInfoItem* PHZTableLayers::area(int viewId) const {
    // The name is the DESK_AREA prefix followed by the view number, as freshArea gives it. Before
    // the first onSendInfo, and for a view the table does not have, the result is null.
    return childAs<CardInfoItem>(scene_, (DESK_AREA + std::to_string(viewId)).c_str());
}
ShowCardsLayout* PHZTableLayers::showCards() const {
    return childAs<ShowCardsLayout>(scene_, SHOW_CARDS);
}
ActionOptions* PHZTableLayers::options() const {
    return childAs<ActionOptions>(scene_, OPTIONS);
}
EffectLayout* PHZTableLayers::effects() const {
    return childAs<EffectLayout>(scene_, EFFECTS);
}
TuoGuanLayout* PHZTableLayers::tuoguan() const {
    return childAs<TuoGuanLayout>(scene_, TUOGUAN);
}
DeskLayout* PHZTableLayers::desk() const {
    return childAs<DeskLayout>(scene_, DeskLayout::NAME);
}
PHZExpressionLayer* PHZTableLayers::emoji() const {
    return childAs<PHZExpressionLayer>(scene_, EMOJI);
}

PHZPlayerData* PHZTableLayers::player(const Json& d) const {
    return playerOf(Record::field(d, "player"));
}

// `ref` names the player as a player reference does, by its guid.
PHZPlayerData* PHZTableLayers::playerOf(const Json& ref) const {
    PHZGameData* game = record();
    const Json* guid = ref.is_object() ? Record::find(ref, "guid") : nullptr;
    if (!game || !guid) return nullptr;
    // A string guid is used as it stands, because dump would put quotation marks around it. For a
    // number dump gives its digits, so 1024 is looked up as "1024".
    return game->getPlayerByGUid(guid->is_string() ? guid->get_ref<const std::string&>() : guid->dump());
}

// The seat's resting point for the large card, looked up by the number of players and the view.
// Without a game or an entry for the seat it is the zero vector; playPoint follows the same rule.
eng::Vec2 PHZTableLayers::showPoint(const PHZPlayerData& p) const {
    const PHZGameData* game = record();
    const auto* pos = game ? GameTableUIConfig::get().playCardPos(game->getPlayerNum(), viewOf(p)) : nullptr;
    return pos ? pos->showCardpos : eng::Vec2{};
}

eng::Vec2 PHZTableLayers::playPoint(const PHZPlayerData& p) const {
    const PHZGameData* game = record();
    const auto* pos = game ? GameTableUIConfig::get().playCardPos(game->getPlayerNum(), viewOf(p)) : nullptr;
    return pos ? pos->playCardPos : eng::Vec2{};
}

// Delays of the table go with the area they show, so a rebuilt table drops them.
void PHZTableLayers::later(CardInfoItem& a, std::function<void()> fn) const {
    // Since the timer belongs to the area, a callback may keep the area's plain pointer. Other
    // nodes can go away earlier and have to be captured by NodeRef, as onHu does with the card
    // layer.
    NodeEx::performWithDelay(a, std::move(fn), static_cast<float>(kShowDelay * TableTime::scale()));
}

void PHZTableLayers::onSendInfo() {
    // Cleared even when there is no game data, so that a win of the round before cannot make the
    // next settlement empty the table.
    marks_->roundShown = false;
    PHZGameData* game = record();
    if (!game) return;
    const eng::Vec2 centre = screenCentre();
    const int count = game->getPlayerNum();
    int view = 1;
    // The configuration decides how many seats there are: the loop ends at the first view without
    // an entry. With entries for views 1 and 2 it stops at 3, and the loop after it removes a
    // third area left over from a larger table.
    for (;; ++view) {
        const GameTableUIConfig::PlayCardPos* pos = GameTableUIConfig::get().playCardPos(count, view);
        if (!pos) break;
        CardInfoItem& a = freshArea(view, pos->direction, pos->anchor, centre + pos->infoPos);
        // Cards already in the model go onto the desk at once, so the areas also come up filled
        // when the round is under way.
        if (const PHZPlayerData* p = game->getPlayerByViewId(view)) refillArea(a, *p);
    }
    for (; view <= 3; ++view) scene_.removeChildByName(DESK_AREA + std::to_string(view));
    rebuildBoxes(*game);
    // The last large card, the seats and the choice bar still show the state of the round before,
    // so they are brought up to date together with the areas.
    if (ShowCardsLayout* sc = showCards()) sc->clearLast();
    if (DeskLayout* seats = desk()) seats->onSendInfo();
    if (ActionOptions* o = options()) o->hideNotifySelect();
}

// Each round starts with empty areas. One laid out for the same seat is emptied instead of made
// again, which would read its label's font anew on every deal; the delays it runs belong to the
// round before and are dropped, as they are with an area made anew.
CardInfoItem& PHZTableLayers::freshArea(int viewId, int direction, eng::Vec2 anchor, eng::Vec2 at) {
    const std::string name = DESK_AREA + std::to_string(viewId);
    CardInfoItem* a = childAs<CardInfoItem>(scene_, name.c_str());
    // An area fits only when its direction and anchor are the same as asked for, because both are
    // fixed when it is constructed.
    if (a && a->isLaidOutFor(direction, anchor)) {
        a->stopAllActions();
        a->clearOld();
        a->updateHuCount(0);
    } else {
        // Takes away an area with another layout, or a node of another class, so that the name
        // stays with one child.
        scene_.removeChildByName(name);
        a = &scene_.addChild(std::make_unique<CardInfoItem>(direction, anchor), DESK_ORDER, name);
    }
    // Needed for a kept area too, as its place may differ for another number of players.
    a->setPosition(at);
    return *a;
}

void PHZTableLayers::refillArea(CardInfoItem& a, const PHZPlayerData& p) const {
    a.clearOld();
    const PHZCardSetData* model = p.getCardSetData();
    if (!model) return;
    for (int v : model->getDiscardList()) {
        // Adding a discard and showing it are two steps. onDiscard waits for the flight between
        // them, while here no card flies and the second follows at once.
        a.addDiscard(v);
        a.showLastDiscard();
    }
    for (const CardList& g : model->getShowCardList()) {
        // The index addCardGroup gives back is what shows the group. The show type is worked out
        // from the stored action and the viewer, since the own seat may see cards that others do
        // not.
        a.showGroupByIndex(a.addCardGroup(g.getCardList(), showTypeFor(g.getActionType(), p.getIsSelf())));
    }
    a.updateHuCount(model->getTotalHuCount());
}

// The other seats' open hands start each round empty; a box already there is emptied instead of
// read from its layout again.
void PHZTableLayers::rebuildBoxes(const PHZGameData& game) {
    const eng::Vec2 centre = screenCentre();
    const auto& places = GameTableUIConfig::get().HANCARD_BOX;
    const auto row = places.find(std::to_string(game.getPlayerNum()));
    for (int view = 2; view <= 3; ++view) {
        const std::string name = HAND_BOX + std::to_string(view);
        // The row's entries begin with view 1, so view 2 reads index 1 and view 3 index 2. A row
        // of two entries therefore serves view 2 and has a box of view 3 removed; a player count
        // without a row removes both.
        if (row == places.end() || static_cast<std::size_t>(view) > row->second.size()) {
            scene_.removeChildByName(name);
            continue;
        }
        auto* box = dynamic_cast<HandcardBox*>(scene_.getChildByName(name));
        if (box) {
            box->clear();
        } else {
            // Reached with no box of the right class, so a node of another class that holds the
            // name is cleared away first.
            scene_.removeChildByName(name);
            box = &scene_.addChild(std::make_unique<HandcardBox>(), TOP_ORDER, name);
        }
        box->setPosition(row->second[static_cast<std::size_t>(view) - 1].pos + centre);
        box->setVisible(game.getIsOpenCardBox());
    }
}

void PHZTableLayers::showBoxes(bool on) {
    const PHZGameData* game = record();
    for (int view = 2; view <= 3; ++view) {
        // Switching on also needs the game's open-box flag; with the flag off the boxes stay
        // hidden whatever the event says.
        if (eng::Node* box = scene_.getChildByName(HAND_BOX + std::to_string(view)))
            box->setVisible(on && game && game->getIsOpenCardBox());
    }
}

void PHZTableLayers::updateBox(const Json& ref) {
    // The event's data is itself the player reference here, unlike the other handlers, which find
    // it under `player`.
    const PHZPlayerData* p = playerOf(ref);
    const PHZGameData* game = record();
    if (!p || !p->getCardSetData()) return;
    auto* box = dynamic_cast<HandcardBox*>(scene_.getChildByName(HAND_BOX + std::to_string(viewOf(*p))));
    if (!box) return;
    // With the flag off a box is hidden and not refreshed, so its content may be old until the
    // next update with the flag on.
    if (game && game->getIsOpenCardBox()) {
        box->refreCard(*p->getCardSetData());
    } else {
        box->setVisible(false);
    }
}

void PHZTableLayers::onEvent(const char* name, const Json& d) {
    ActionOptions* opts = options();
    EffectLayout* fx = effects();
    // Compared with each event name below without a copy; names of another length are told
    // apart without reading them.
    const std::string_view n = name;
    // Both run before the branches below, since those return as soon as one matches.
    // EVENT_ACTIONCOME, for example, has to stop the clocks and also hide the choice bar.
    onSeatEvent(n, d);
    onSoundEvent(n, d);
    if (n == E::EVENT_SENDINFO) return onSendInfo();
    // The deal plays at the screen layer's order beside the mode's screen, which must stay.
    if (n == E::EVENT_SENDHANDCARD) {
        if (std::unique_ptr<BaseNode> deal = ViewRegistry::createNode(SendCardAni::MODULE_PATH))
            scene_.addChild(std::move(deal), PHZGameScene::UI_LAYER_ORDER, "SendCardAni");
        return;
    }
    if (n == E::EVENT_ACTIONCOME || n == E::EVENT_CUTDOWN) {
        const PHZPlayerData* p = player(d);
        // When the clock starts on the own seat, its choice bar and play prompt must stay. A clock
        // on another seat, or new decisions, take both away.
        if (n == E::EVENT_CUTDOWN && p && p->getIsSelf()) return;
        if (opts) opts->hideNotifySelect();
        if (fx) fx->hideNotifyPlayCard();
        return;
    }
    // `void()` is the empty arm of the conditional: with no layer to call, the event just ends
    // here.
    if (n == E::EVENT_NOTIFYPLAYCARD) return fx ? fx->showNotifyPlayCard() : void();
    if (n == E::EVENT_NOTIFYSELECT) return opts ? opts->showNotifySelect(d) : void();
    if (n == E::EVENT_DOPLAYCARD) return onPlay(d);
    if (n == E::EVENT_MOCARD || n == E::EVENT_DANGDI_START) {
        PHZPlayerData* p = player(d);
        // Both events show a large card at the seat's resting point. `hideAni` is read for a drawn
        // card only, so EVENT_DANGDI_START passes false.
        if (p && showCards())
            showCards()->showMoCard(Record::integer(d, "cardVal"), showPoint(*p), p,
                                    n == E::EVENT_MOCARD && d.value("hideAni", false));
        return;
    }
    if (n == E::EVENT_NOTIFYDISCARD) return onDiscard(d);
    if (n == E::EVENT_EATCARD || n == E::EVENT_BUMP) return onNewGroup(d, S::SHOW_ALL, true);
    if (n == E::EVENT_KAIZHAO) return onGrowGroup(d);
    if (n == E::EVENT_SAO_ACTION) return onSao(d);
    if (n == E::EVENT_CHONGZHAO_LCTD) {
        const PHZPlayerData* p = player(d);
        // The effect is played here under the name of SWEEP_ALL_H, not the event's own actionId,
        // which is why onNewGroup below is told to play none. It is also told to fly no large
        // card, and an empty findList adds no group at all.
        if (p && fx) fx->playEffectByName(viewOf(*p), EffectLayout::NORMAL_EFF, std::to_string(D::SWEEP_ALL_H));
        if (p && !cardValues(Record::find(d, "findList")).empty())
            onNewGroup(d, p->getIsSelf() ? S::SHOW1_ONLY_SELF : S::SHOW1_ONLY, false, false);
        return;
    }
    if (n == E::EVENT_CHONGZHAO_ACTION) {
        const PHZPlayerData* p = player(d);
        if (p && fx) fx->playEffectByName(viewOf(*p), EffectLayout::CHONGZHAO_EFF);
        return;
    }
    if (n == E::EVENT_HU) return onHu(d);
    if (n == E::EVENT_DIANPAO)
        return fx ? fx->playEffectByName(Record::integer(d, "viewId"), EffectLayout::FANGPAO_EFF) : void();
    if (n == E::EVENT_HUANGZHUANG) {
        // A draw counts as shown just like a win, so onSettlement empties the table after it too.
        // Its effect belongs to no seat and is played at view 1.
        marks_->roundShown = true;
        return fx ? fx->playEffectByName(1, EffectLayout::HUANGZHUANG) : void();
    }
    if (n == E::EVENT_DANGDI_END) return onDangDiEnd(d);
    if (n == E::EVENT_EMOJI) return onEmoji(d);
    if (n == E::EVENT_TUOGUAN) {
        const PHZPlayerData* p = player(d);
        // The layer stands for the own seat alone, so a change of another player's state is
        // ignored.
        if (p && p->getIsSelf() && tuoguan()) tuoguan()->setTuoguan(p->isTokenOver());
        return;
    }
    if (n == E::EVENT_SETTLEMENT_A) return onSettlement();
    if (n == E::EVENT_GAME_RESET) return showCards() ? showCards()->clearLast() : void();
    if (n == E::EVENT_SHOW_HANDCARDBOX) return showBoxes(d.is_boolean() && d.get<bool>());
    if (n == E::EVENT_UPDATE_HANDCARDBOX) return updateBox(d);
}

// The seats' clocks: the turn's clock runs on its seat alone, stops when decisions come or the
// round ends, and stays up at "00" once it ran out; a reset takes the seats away.
void PHZTableLayers::onSeatEvent(std::string_view n, const Json& d) {
    DeskLayout* seats = desk();
    if (!seats) return;
    if (n == E::EVENT_CUTDOWN) {
        seats->showCutDownByAgentId(Record::integer(d, "agentId"), Record::int64(d, "deadTime"));
    } else if (n == E::EVENT_ACTIONCOME || n == E::EVENT_HU || n == E::EVENT_HUANGZHUANG) {
        seats->stopAllCutDownClock();
    } else if (n == E::EVENT_TIMEUP) {
        seats->showClockByTimeOut(Record::integer(d, "agentId"));
    } else if (n == E::EVENT_GAME_RESET) {
        seats->clear();
    }
}

// The voice lines of drawn and played cards, claimed actions and wins, in the acting player's
// voice; a hidden card (value 0) has no line.
void PHZTableLayers::onSoundEvent(std::string_view n, const Json& d) {
    PHZNamespace* ns = PHZNamespace::find();
    const PHZSoundController* sound = ns ? ns->soundPlayCtl.get() : nullptr;
    if (!sound || !d.is_object()) return;
    const int card = Record::integer(d, "cardVal");
    if ((n == E::EVENT_MOCARD || n == E::EVENT_DOPLAYCARD) && card > 0) {
        sound->cardSound(player(d), card);
    } else if (n == E::EVENT_DANGDI_START && card > 0) {
        // In this event the speaking player is read from `dealer`, while the other branches read
        // `player`.
        sound->cardSound(playerOf(Record::field(d, "dealer")), card);
    } else if (n == E::EVENT_DOACTION) {
        sound->actionSound(player(d), Record::integer(d, "actionId"));
    } else if (n == E::EVENT_HU) {
        sound->huSound(player(d), Record::integer(Record::object(d, "data"), "huType", enums::HUSUBTYPE::DEFAULT));
    }
}

void PHZTableLayers::onPlay(const Json& d) {
    if (EffectLayout* fx = effects()) fx->hideNotifyPlayCard();
    PHZPlayerData* p = player(d);
    ShowCardsLayout* sc = showCards();
    // The play prompt is already hidden at this point, so it goes away even if the player or the
    // card layer is missing.
    if (!p || !sc) return;
    const int value = Record::integer(d, "cardVal");
    const bool hideAni = d.value("hideAni", false);
    const eng::Vec2 show = showPoint(*p);
    HandCardsLayout* hand = scene_.getHand();
    // An own card is already on screen in the hand, so the hand moves it to the resting point
    // first. The callback then shows the large card with the same point as start and end, so that
    // it takes over without moving again. Other seats, plays with `hideAni` and a table without a
    // hand go straight to the card layer.
    if (p->getIsSelf() && !hideAni && hand) {
        const eng::NodeRef ref = sc->getRef();
        // The hand and the card layer have different node spaces, so the target is handed over in
        // world space.
        const eng::Vec2 world = sc->convertToWorldSpace(show);
        hand->playCard(value, world, [ref, value, show, p] {
            if (auto* s = static_cast<ShowCardsLayout*>(ref.get())) s->showPlayCard(value, show, show, p, false);
        });
        return;
    }
    sc->showPlayCard(value, playPoint(*p), show, p, hideAni);
}

void PHZTableLayers::onDiscard(const Json& d) {
    const PHZPlayerData* p = player(d);
    CardInfoItem* a = p ? area(viewOf(*p)) : nullptr;
    if (!a) return;
    // The discard takes its slot before the flight starts, because getDiscardPos is then asked for
    // the place of this very card. It is shown only after the delay, when the large card has had
    // its time to arrive.
    a->addDiscard(Record::integer(d, "cardVal"));
    if (ShowCardsLayout* sc = showCards()) sc->cardFlyToPos(a->getDiscardPos(), kShowDelay);
    later(*a, [a] { a->showLastDiscard(); });
}

// The acting player's newest desk group joins the area while the large card flies to it.
void PHZTableLayers::onNewGroup(const Json& d, int showType, bool effect, bool fly) {
    const PHZPlayerData* p = player(d);
    const PHZCardSetData* model = p ? p->getCardSetData() : nullptr;
    CardInfoItem* a = p ? area(viewOf(*p)) : nullptr;
    const CardList* last = model ? model->getLastShowCard() : nullptr;
    // The group comes from the model and not from the event, so the model has to hold it before
    // this event is sent.
    if (!a || !last) return;
    // Added first and shown later: the index gives the flight its target now, and the delayed step
    // the group to show.
    const int index = a->addCardGroup(last->getCardList(), showType);
    if (ShowCardsLayout* sc = showCards(); sc && fly) sc->cardFlyToPos(a->getGroupPos(index), kShowDelay);
    // The own cards of the group leave the hand for it.
    if (HandCardsLayout* hand = p->getIsSelf() ? scene_.getHand() : nullptr)
        hand->handCardsFlyToPos(cardValues(Record::find(d, "findList")), a->getGroupPos(index));
    // Read now and captured by value: a later event may change the model's total before the delay
    // is over, and the count would then run ahead of the cards shown.
    const int hu = model->getTotalHuCount();
    later(*a, [a, index, hu] {
        a->showGroupByIndex(index);
        a->updateHuCount(hu);
    });
    if (effect && effects())
        effects()->playEffectByName(viewOf(*p), EffectLayout::NORMAL_EFF,
                                    std::to_string(Record::integer(d, "actionId")));
}

void PHZTableLayers::onGrowGroup(const Json& d) {
    const int index = Record::integer(d, "index", -1);
    // No index means there is no desk group to grow, so the event opens one; onNewGroup then also
    // plays the effect, which is why this return comes before the one below.
    if (index == -1) return onNewGroup(d, S::SHOW_ALL, true);
    const PHZPlayerData* p = player(d);
    const PHZCardSetData* model = p ? p->getCardSetData() : nullptr;
    CardInfoItem* a = p ? area(viewOf(*p)) : nullptr;
    if (!a || !model) return;
    if (effects())
        effects()->playEffectByName(viewOf(*p), EffectLayout::NORMAL_EFF,
                                    std::to_string(Record::integer(d, "actionId")));
    const int type = Record::integer(d, "actionId");
    const int card = Record::integer(d, "cardVal");
    const CardList* group = model->getShowCardListByIndex(index);
    // Copied for the delayed step, which must not depend on the model's list still being the same
    // when it runs. An index without a group gives an empty list.
    const std::vector<int> cards = group ? group->getCardList() : std::vector<int>{};
    const int hu = model->getTotalHuCount();
    later(*a, [a, index, type, card, cards, hu] {
        // OPEN_GEST_D_B lays out the whole group again from the copied cards; the other actions
        // add just the event's cardVal to the cards already there.
        if (type == D::OPEN_GEST_D_B) {
            a->updateCardsByIdx(cards, index, S::SHOW_ALL);
        } else {
            a->addCardToGroupByIndex(card, index, S::SHOW_ALL);
        }
        a->updateHuCount(hu);
    });
}

void PHZTableLayers::onSao(const Json& d) {
    const int index = Record::integer(d, "index", -1);
    // The event may set how the cards are shown; without a showType they are shown openly.
    const int showType = Record::integer(d, "showType", S::SHOW_ALL);
    if (index == -1) return onNewGroup(d, showType, true);
    const PHZPlayerData* p = player(d);
    CardInfoItem* a = p ? area(viewOf(*p)) : nullptr;
    if (!a || !p->getCardSetData()) return;
    if (effects())
        effects()->playEffectByName(viewOf(*p), EffectLayout::NORMAL_EFF,
                                    std::to_string(Record::integer(d, "actionId")));
    const std::vector<int> found = cardValues(Record::find(d, "findList"));
    // The group grows by one card, the first of findList. An empty list gives 0, the value of a
    // hidden card.
    const int card = found.empty() ? 0 : found.front();
    const int hu = p->getCardSetData()->getTotalHuCount();
    later(*a, [a, card, index, showType, hu] {
        a->addCardToGroupByIndex(card, index, showType);
        a->updateHuCount(hu);
    });
}

void PHZTableLayers::onHu(const Json& d) {
    // Set before the returns below, so a win whose player or area cannot be found still lets
    // onSettlement empty the table.
    marks_->roundShown = true;
    const PHZPlayerData* p = player(d);
    const Json& info = Record::object(d, "data");
    const int huType = Record::integer(info, "huType", enums::HUSUBTYPE::DEFAULT);
    // From SLWK upwards the effect plays at view 1 whoever won; lower types play at the winner's
    // seat.
    if (EffectLayout* fx = effects(); fx && p)
        fx->playEffectByName(huType >= enums::HUSUBTYPE::SLWK ? 1 : viewOf(*p), EffectLayout::HU_EFF,
                             std::to_string(huType));
    ShowCardsLayout* sc = showCards();
    CardInfoItem* a = p ? area(viewOf(*p)) : nullptr;
    if (!sc || !p || !a) return;
    const int card = Record::integer(info, "cardId");
    const int fly = Record::integer(info, "flyType");
    const int index = Record::integer(d, "index", -1);
    // The large card takes the winning value before the flights below start, since it is the one
    // they move.
    sc->showCardValue(card);
    HandCardsLayout* hand = p->getIsSelf() ? scene_.getHand() : nullptr;
    // flyType 1 sends the card to the winner's hand, which for another seat is its play point.
    // flyType 2 with a positive index adds it to that desk group and marks it. In the remaining
    // cases it stays where it is until the delayed clearLast.
    if (fly == 1 && hand) {
        // The own winning card joins the hand's last column, marked as the hu card.
        sc->cardFlyToPos(hand->huCardAction(card), kShowDelay);
    } else if (fly == 1) {
        // cardFlyToPos takes a world point, while playPoint is in the card layer's space.
        sc->cardFlyToPos(sc->convertToWorldSpace(playPoint(*p)), kShowDelay);
    } else if (fly == 2 && index > 0) {
        sc->cardFlyToPos(a->getGroupPos(index), kShowDelay);
        a->addCardToGroupByIndex(card, index, S::SHOW_ALL);
        a->addHuMask(card, index);
    }
    // The timer belongs to the area but clears another node, so the card layer is held by a
    // reference that can turn null.
    const eng::NodeRef ref = sc->getRef();
    later(*a, [ref] {
        if (auto* s = static_cast<ShowCardsLayout*>(ref.get())) s->clearLast();
    });
}

void PHZTableLayers::onDangDiEnd(const Json& d) {
    const PHZPlayerData* dealer = player(d);
    ShowCardsLayout* sc = showCards();
    if (!dealer || !sc) return;
    if (EffectLayout* fx = effects()) fx->playDangDiAction(viewOf(*dealer));
    const int card = Record::integer(d, "card");
    HandCardsLayout* hand = scene_.getHand();
    // For another seat, or without a hand, the card goes to the dealer's play point and nothing
    // has to be told when it lands.
    if (!dealer->getIsSelf() || !hand) return sc->showDangDi(card, playPoint(*dealer), {});
    // The own extra card takes its slot hidden and the hand stays untouchable until it landed.
    const Json& info = Record::field(d, "dangDiInfo");
    const Json& pos = Record::object(info, "pos");
    // The card in dangDiInfo goes into the hand; when it is not given, the event's own card takes
    // its place.
    const int infoCard = Record::integer(info, "card", card);
    const eng::Vec2 world = hand->createDangdiCard(infoCard, Record::integer(pos, "x"), Record::integer(pos, "y"));
    const eng::NodeRef handRef = hand->getRef();
    // createDangdiCard answers in world space and showDangDi works in the card layer's, hence the
    // conversion. The callback must reach dangdiDone, or the hand would stay untouchable; it holds
    // the hand by NodeRef in case that goes first.
    sc->showDangDi(card, sc->convertToNodeSpace(world), [handRef] {
        if (auto* h = static_cast<HandCardsLayout*>(handRef.get())) h->dangdiDone();
    });
}

void PHZTableLayers::onEmoji(const Json& d) {
    const PHZGameData* game = record();
    PHZExpressionLayer* layer = emoji();
    if (!game || !layer) return;
    auto viewOfGuid = [game](const Json& g) {
        const PHZPlayerData* p = game->getPlayerByGUid(g.is_string() ? g.get<std::string>() : g.dump());
        // Views are counted from 1, so 0 tells the layer that the sender or receiver has no seat
        // here.
        return p ? viewOf(*p) : 0;
    };
    const int id = Record::integer(d, "id");
    // The sound plays also for an emoji the layer has no animation for.
    if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->soundPlayCtl) ns->soundPlayCtl->emojiSound(id);
    const int expression = enums::IDTOEXPRESSION(id);
    if (expression == 0) return;
    layer->playExpression(expression, viewOfGuid(d.value("sender", Json())), viewOfGuid(d.value("receiver", Json())));
}

void PHZTableLayers::onSettlement() {
    // The work is put off by a zero delay, so it runs after the settlement event has been handled
    // and not in the middle of it. The reference is tested again then, as the table may be gone.
    const eng::NodeRef self = getRef();
    NodeEx::performWithDelay(
        *this,
        [self] {
            auto* l = static_cast<PHZTableLayers*>(self.get());
            if (!l) return;
            if (TuoGuanLayout* t = l->tuoguan()) t->hideTuoguan();
            HandCardsLayout* hand = l->scene_.getHand();
            if (hand) hand->unMarkTingCard();
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->tingCtl) ns->tingCtl->closeTingPanel();
            // Without a win or draw shown in this round the last card, the hand and the desk stay
            // as they are. The steps above run either way, as open panels and marks must not
            // remain under the result.
            if (!l->marks_->roundShown) return;
            if (ShowCardsLayout* sc = l->showCards()) sc->clearLast();
            if (hand) hand->clearCards();
            // Three is the most seats looked for; a table of two has no area for view 3, and the
            // null is skipped.
            for (int view = 1; view <= 3; ++view) {
                if (CardInfoItem* a = l->area(view)) a->clearDeskcard();
            }
        },
        0.f);
}

}  // namespace phz
