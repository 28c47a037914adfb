#include "phz/round/controller/PHZGameController.h"

#include <algorithm>

#include "common/controller/LoginController.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZBattleController.h"
#include "phz/round/controller/PHZMQController.h"
#include "phz/round/controller/PHZRateController.h"
#include "phz/round/controller/PHZSetController.h"
#include "phz/round/controller/PHZTMatchController.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/view/GameSceneView.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;
namespace E = eventIdx;
constexpr float kSceneWatchInterval = 0.1f;
// The own offers and hand of a push follow its last shown decision by this much.
constexpr float kAfterLastShown = 0.2f;
constexpr float kShowStepGap = 0.5f;
constexpr float kTingCheckAfterLast = 0.1f;
constexpr std::size_t kShowStepLimit = 200;
constexpr float kScoreUpdateDelay = 2.f;

const Json* field(const Json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

// What an event names a player record by: the views read the record itself from the game record.
Json playerRef(const PHZPlayerData* player) {
    if (!player) return nullptr;
    Json ref = {{"guid", player->getGUid()}, {"agentId", player->getAgentId()}};
    if (player->getViewId()) ref["viewId"] = *player->getViewId();
    return ref;
}

Json gameRef(const PHZGameData& game) {
    return {{"code", game.getRoomCode()}};
}

void raise(const char* name, Json data = nullptr) {
    EventUtils::dispatchEvent(name, std::move(data));
}

const char* modeLayerPath(int mode) {
    namespace G = enums::GAME_TYPE;
    switch (mode) {
        case G::RATE:
            return "phz.views.gametable.ui.RateGameUI";
        case G::BATTLE:
            return "phz.views.gametable.ui.SirenGameUI";
        case G::TIME_MATCH:
            return "phz.views.gametable.ui.PHZTimeMatchGameUI";
        default:
            return nullptr;
    }
}

constexpr const char* kReplayUi = "phz.views.gametable.ui.PHZReplayGameUI";

PHZTingController* tingCtl() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->tingCtl.get() : nullptr;
}

PHZMQController* mqCtl() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->mqCtl.get() : nullptr;
}

GameSceneView* runningGameScene() {
    eng::Director* director = eng::Director::getInstance();
    SceneManager* scenes = director ? director->findService<SceneManager>() : nullptr;
    return scenes ? dynamic_cast<GameSceneView*>(scenes->getRunScene()) : nullptr;
}

int64_t intOf(const Json* value, int64_t fallback) {
    return value && value->is_number_integer() ? value->get<int64_t>() : fallback;
}

int firstOr(const std::vector<int>& list, int fallback) {
    return list.empty() ? fallback : list.front();
}

template <class List>
std::vector<Decision> decisionsOfList(const List& list) {
    std::vector<Decision> out;
    for (const Json& d : list) out.push_back(Decision::fromJson(d));
    return out;
}

std::vector<Decision> decisionsOf(const Json* list) {
    return list && list->is_array() ? decisionsOfList(*list) : std::vector<Decision>{};
}

std::vector<Decision> decisionsOf(const std::vector<Json>& list) {
    return decisionsOfList(list);
}

}  // namespace

PHZGameController::PHZGameController() {
    init();
}

PHZGameController::~PHZGameController() {
    cancelShowDecisions();
    if (entryWatch_) entryWatch_->stop();
}

void PHZGameController::init() {
    winUid_ = "-1";
    huType_ = -1;
    flyType_ = -1;
    huCards_.clear();
    settlementExt_ = Json::object();
    settlementData_ = nullptr;
    playingState_ = enums::RESULT_STATUS::BIG_RESULT;
    schShowDecision_.clear();
}

std::string PHZGameController::currentUserId() {
    return LoginController::getInstance().getCurUserID();
}

double PHZGameController::getTimeScale() const {
    const double scale = gameData_.getTimeScale();
    return scale > 0 ? scale : 1.0;
}

bool PHZGameController::acceptRoom(const Json& room, const char* what) const {
    std::string why;
    if (PHZGameData::checkRoom(room, &why)) return true;
    printError("[PHZGameController] %s dropped, its room record is unusable: %s", what, why.c_str());
    return false;
}

const Json* PHZGameController::roomOfPush(const Json& push) const {
    const Json* room = field(push, "room");
    if (!room) return &push;
    const std::optional<int64_t> code = roomCodeOf(*room);
    if (!code || *code != gameData_.getRoomCode()) {
        printLog(TAG, "not phz game, i am out.");
        return nullptr;
    }
    return room;
}

void PHZGameController::setModeFrom(const Json& room) {
    const Json* config = field(room, "config");
    const Json* configType = config ? field(*config, "type") : nullptr;
    if (!configType || !configType->is_number_integer()) return;
    const Json* roomType = field(room, "type");
    const int type = roomType && roomType->is_number_integer() ? roomType->get<int>() : 0;
    gameData_.setGameType(enums::CONVERTO_GAME_TYPE(type, configType->get<int>()));
}

// ---- Room init -----------------------------------------------------------------------------

void PHZGameController::onRoomInit(const Json& push) {
    const Json* wrapped = field(push, "room");
    const Json& room = wrapped ? *wrapped : push;
    const Json* config = field(room, "config");
    const Json* game = config ? field(*config, "game") : nullptr;
    if (!game || !game->is_string() || (*game != "phz" && *game != "tosk")) return;
    if (!acceptRoom(room, "room.init")) return;
    DisplayUtils::hideLoading();
    setModeFrom(room);
    gameData_.processGameData(room, currentUserId(), false);
    gameData_.setSendCardEnd(false);
    if (const Json* cards = field(room, "cards"); cards && cards->is_array())
        gameData_.setCardCount(static_cast<int>(cards->size()));
    enterGameScene([this] {
        PanelManager::getInstance().closeAllPanel();
        openModeStart();
        cancelShowDecisions();
        printLog(TAG, "cur game type:%d >>", gameData_.getGameType());
        raiseRoomInitEvents();
        if (PHZMQController* mq = mqCtl()) mq->pause();
    });
}

// Each mode's hook tests the table mode itself; a comeback calls none of them.
void PHZGameController::openModeStart() {
    PHZNamespace* ns = PHZNamespace::find();
    if (!ns) return;
    if (ns->rateCtl) {
        ns->rateCtl->openGameStart();
        ns->rateCtl->openGameCoin();
    }
    if (ns->tMatchCtl) ns->tMatchCtl->onGameStart();
}

void PHZGameController::raiseRoomInitEvents() {
    raise(E::EVENT_SENDINFO, gameRef(gameData_));
    raise(E::EVENT_UPDATE_DEALER);
    raise(E::EVENT_SENDHANDCARD, playerRef(gameData_.getMyPlayer()));
    raise(E::EVENT_UPDATE_CARDCOUNT, gameData_.getCardCount());
    raise(E::EVENT_UPDATE_CURROUND);
    raise(E::EVENT_UPDATE_SCORE, gameRef(gameData_));
    handCardBoxes();
}

void PHZGameController::handCardBoxes() {
    for (int view = 2; view <= gameData_.getPlayerNum(); ++view) {
        if (PHZPlayerData* player = gameData_.getPlayerByViewId(view))
            raise(E::EVENT_UPDATE_HANDCARDBOX, playerRef(player));
    }
}

void PHZGameController::onSendCardComplete() {
    gameData_.setSendCardEnd(true);
    if (PHZMQController* mq = mqCtl()) mq->run();
    printLog(TAG, "onSendCardComplete >>>>>>>>>>>>>");
}

void PHZGameController::onDangDiComplete() {
    printLog(TAG, "onDangDiComplete >>>>>>>>>>>>>");
    if (PHZTingController* ting = tingCtl()) ting->checkTing(false);
}

// ---- Comeback ------------------------------------------------------------------------------

void PHZGameController::onComeback(const Json& event) {
    const Json* payload = field(event, "data");
    const Json* reply = payload ? field(*payload, "data") : nullptr;
    const Json* wrapped = reply ? field(*reply, "room") : nullptr;
    const Json room = wrapped ? *wrapped : (reply ? *reply : Json::object());
    const Json token = payload ? payload->value("callback", Json()) : Json();
    std::function<void()> callback;
    if (EventCallbacks::getInstance().has(token)) callback = [token] { EventCallbacks::getInstance().call(token); };
    if (!acceptRoom(room, "room.sync")) return;

    setModeFrom(room);
    PHZPlayerData* self = gameData_.getMyPlayer();
    const std::size_t noted = self && self->getCardSetData() ? self->getCardSetData()->getOriginalCards().size() : 0;
    const Json* config = field(room, "config");
    const bool same = gameData_.isGetRoomData() && config && field(*config, "type") &&
                      roomCodeOf(room) == gameData_.getRoomCode() &&
                      intOf(field(room, "round"), 0) == gameData_.getCurRound() &&
                      intOf(field(*config, "totalRound"), 0) == gameData_.getTotalRound();
    printLog(TAG, "is comback handle: %s", same ? "true" : "false");
    gameData_.processGameData(room, currentUserId(), same);

    bool forceHand = !same;
    self = gameData_.getMyPlayer();
    for (const Json& entry : room.at("players")) {
        if (!self || guidText(entry.value("guid", Json())) != self->getGUid()) continue;
        const std::vector<int> cards = cardValues(field(entry, "cards"));
        if (cards.size() == noted) continue;
        printLog(TAG, "handcard diff in comeback. %zu<->%zu >>", cards.size(), noted);
        self->getCardSetData()->updateCards(cards);
        forceHand = true;
    }
    enterGameScene([this, room, forceHand, callback] {
        if (callback) tryCall(callback);
        finishComeback(room, forceHand);
    });
}

void PHZGameController::finishComeback(const Json& room, bool forceHand) {
    PanelManager::getInstance().closeAllPanel();
    cancelShowDecisions();
    if (PHZTingController* ting = tingCtl()) {
        ting->checkTing(false);
        ting->closeNotHu();
    }
    const int state = static_cast<int>(intOf(field(room, "playingState"), 0));
    printLog(TAG, "isgame status:%d , roomend:%d >>", state, enums::ROOM_STATUS::ROOMEND);
    if (state == enums::ROOM_STATUS::ROOMEND) {
        openBackLobbyAlert();
        return;
    }
    raiseComebackEvents(room, forceHand);
    processLastFixedDecisions(room);
    if (PHZMQController* mq = mqCtl()) mq->run();
    printLog(TAG, "comback finish.");
}

void PHZGameController::raiseComebackEvents(const Json& room, bool forceHand) {
    raise(E::EVENT_SENDINFO, gameRef(gameData_));
    gameData_.setSendCardEnd(true);
    onPlayerObserve(room);
    raise(E::EVENT_UPDATE_DEALER);
    if (PHZPlayerData* self = gameData_.getMyPlayer()) {
        raise(E::EVENT_UPDATECARD, {{"cardSetData", playerRef(self)}, {"fouceUpdate", forceHand}});
        raise(E::EVENT_TUOGUAN, {{"player", playerRef(self)}});
    }
    if (const Json* cards = field(room, "cards"); cards && cards->is_array()) {
        gameData_.setCardCount(static_cast<int>(cards->size()));
        raise(E::EVENT_UPDATE_CARDCOUNT, gameData_.getCardCount());
    }
    raise(E::EVENT_UPDATE_CURROUND);
    raise(E::EVENT_UPDATE_SCORE, gameRef(gameData_));
}

void PHZGameController::processLastFixedDecisions(const Json& record) {
    const Json* wrapped = field(record, "room");
    const Json& room = wrapped ? *wrapped : record;
    std::vector<Decision> all;
    if (const Json* players = field(room, "players"); players && players->is_array()) {
        for (const Json& p : *players) {
            const Json* fixed = field(p, "fixedDecisions");
            if (!fixed || !fixed->is_array()) continue;
            for (const Json& d : *fixed) all.push_back(Decision::fromJson(d));
        }
    }
    if (all.empty()) return;
    std::stable_sort(all.begin(), all.end(), [](const Decision& a, const Decision& b) { return a.id < b.id; });
    // Cards laid on the desk are no turn of their own: the decision before them is shown.
    auto newest = all.rbegin();
    while (newest->type == D::LCARDSTODES && std::next(newest) != all.rend()) ++newest;
    switch (newest->type) {
        case D::MOCARD:
            onMoCard(*newest, true, false);
            break;
        case D::PUTCARD:
            onDoPlayCard(*newest, true);
            break;
        case D::DANGDI_START:
            onDangdiStart(*newest);
            break;
        default:
            break;
    }
}

// ---- Single decisions ---------------------------------------------------------------------

void PHZGameController::onMoCard(const Decision& decision, bool hideAni, bool lowerCount) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player) return;
    if (lowerCount) {
        gameData_.setCardCount(gameData_.getCardCount() - 1);
        raise(E::EVENT_UPDATE_CARDCOUNT, gameData_.getCardCount());
    }
    int card = firstOr(decision.cards, 0);
    const bool hidden = !player->getIsSelf() && !decision.subTypes.empty() &&
                        decision.subTypes.front() != D::SWEEP_PASS && !settlementExt_.value("isHu", false);
    if (hidden) card = 0;
    raise(E::EVENT_MOCARD, {{"player", playerRef(player)}, {"cardVal", card}, {"hideAni", hideAni}});
}

void PHZGameController::onDoPlayCard(const Decision& decision, bool hideAni) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player) return;
    const int card = firstOr(decision.cards, firstOr(decision.keyCards, 0));
    raise(E::EVENT_DOPLAYCARD, {{"player", playerRef(player)}, {"cardVal", card}, {"hideAni", hideAni}});
    if (PHZTingController* ting = tingCtl()) ting->checkNotHu(card);
}

void PHZGameController::onDangdiStart(const Decision& decision) {
    if (!decision.keyCards.empty()) gameData_.setDangDiCard(decision.keyCards.front());
    gameData_.setCardCount(gameData_.getCardCount() - 1);
    raise(E::EVENT_UPDATE_CARDCOUNT, gameData_.getCardCount());
    const std::optional<std::string>& dealer = gameData_.getDealerGUid();
    raise(E::EVENT_DANGDI_START, {{"player", playerRef(gameData_.getMyPlayer())},
                                  {"dealer", playerRef(dealer ? gameData_.getPlayerByGUid(*dealer) : nullptr)},
                                  {"cardVal", gameData_.getDangDiCard()}});
}

void PHZGameController::onDoAction(const Decision& decision, bool isLast) {
    DisplayUtils::hideLoading();
    raise(E::EVENT_DOACTION,
          {{"player", playerRef(gameData_.getPlayerByGUid(decision.guid))}, {"actionId", decision.type}});
    switch (decision.type) {
        case D::DISCARD:
            return onNotifyDiscard(decision);
        case D::MOCARD:
            return onMoCard(decision, false, true);
        case D::CHONGZHAO:
            return onChongZhaoAction(decision);
        case D::LCARDSTODES:
            return onLongCardsToDesk(decision);
        case D::EAT:
            return onEatCard(decision);
        case D::BUMP:
            return onPeng(decision);
        case D::OPEN_GEST_H:
        case D::OPEN_GEST_D_F:
        case D::OPEN_GEST_D_B:
            return onKaiZhao(decision);
        case D::SWEEP:
        case D::SWEEP_PASS:
        case D::SWEEP_ALL_H:
        case D::SWEEP_ALL_D:
            return onSaoAction(decision);
        case D::HU:
            return onActionHu(decision, isLast);
        case D::HUDIRECT:
            return onActionHuCard(decision);
        case D::PUTCARD:
            return onDoPlayCard(decision, false);
        case D::HUANGZHUANG:
            return onHuangZhuang();
        case D::DANGDI_START:
            return onDangdiStart(decision);
        case D::DANGDI_END:
            return onDangdiEnd(decision);
        default:
            return;
    }
}

void PHZGameController::onNotifyDiscard(const Decision& decision) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    const int card = firstOr(decision.cards, firstOr(decision.keyCards, 0));
    printLog(TAG, "onNotifyDiscard: %d", card);
    if (!player || card == 0) return;
    player->getCardSetData()->discardCard(card);
    raise(E::EVENT_NOTIFYDISCARD, {{"player", playerRef(player)}, {"cardVal", card}});
}

void PHZGameController::onChongZhaoAction(const Decision& decision) {
    printLog(TAG, "onChongZhaoAction");
    raise(E::EVENT_CHONGZHAO_ACTION, {{"player", playerRef(gameData_.getPlayerByGUid(decision.guid))}});
}

void PHZGameController::onLongCardsToDesk(const Decision& decision) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player) return;
    player->getCardSetData()->addShowCards(decision.cards, decision.type);
    raise(E::EVENT_CHONGZHAO_LCTD, {{"player", playerRef(player)}, {"findList", decision.cards}});
}

void PHZGameController::onEatCard(const Decision& decision) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player) return;
    if (decision.cards.size() < 3) {
        printLog(TAG, "eat data error");
        return;
    }
    const int taken = firstOr(decision.keyCards, 0);
    for (std::size_t at = 0; at + 3 <= decision.cards.size(); at += 4) {
        std::vector<int> raw(decision.cards.begin() + static_cast<std::ptrdiff_t>(at),
                             decision.cards.begin() + static_cast<std::ptrdiff_t>(at + 3));
        // Every copy of the taken card in front, the rest behind in their order.
        std::vector<int> group;
        std::copy_if(raw.begin(), raw.end(), std::back_inserter(group), [taken](int c) { return c == taken; });
        std::copy_if(raw.begin(), raw.end(), std::back_inserter(group), [taken](int c) { return c != taken; });
        if (group[1] < group[2] && group[0] != group[1]) std::swap(group[1], group[2]);
        player->getCardSetData()->addShowCards(group, decision.type);
        std::vector<int> shown = group;
        if (at == 0) {
            if (auto it = std::find(shown.begin(), shown.end(), taken); it != shown.end()) shown.erase(it);
        }
        raise(E::EVENT_EATCARD, {{"player", playerRef(player)}, {"findList", shown}, {"actionId", decision.type}});
    }
}

void PHZGameController::onPeng(const Decision& decision) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player || decision.cards.empty()) return;
    player->getCardSetData()->addShowCards(decision.cards, decision.type);
    const int c = decision.cards.front();
    raise(E::EVENT_BUMP, {{"player", playerRef(player)}, {"findList", {c, c}}, {"actionId", decision.type}});
}

int PHZGameController::deskTripleHolding(const PHZPlayerData& player, int card) const {
    return player.getCardSetData()->findThreeCards(player.getIsSelf() ? card : 0);
}

void PHZGameController::onKaiZhao(const Decision& decision) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player) return;
    PHZCardSetData& cards = *player->getCardSetData();
    const int c = firstOr(decision.cards, firstOr(decision.keyCards, 0));
    int index = -1;
    if (decision.type == D::OPEN_GEST_D_F) {
        index = cards.findThreeCards(c);
        if (index > 0) cards.insertShowCard(index, c, decision.type);
    } else if (decision.type == D::OPEN_GEST_D_B) {
        index = deskTripleHolding(*player, c);
        if (index > 0) cards.updateShowCard(index, {c, c, c, c}, decision.type);
    }
    // A four whose triple is not on the desk (or an open four from the hand) is a group of its own.
    if (index < 0) cards.addShowCards({c, c, c, c}, decision.type);
    raise(E::EVENT_KAIZHAO, {{"player", playerRef(player)},
                             {"findList", {c, c, c}},
                             {"actionId", decision.type},
                             {"index", index},
                             {"cardVal", c}});
}

void PHZGameController::onSaoAction(const Decision& decision) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(decision.guid);
    if (!player) return;
    PHZCardSetData& cards = *player->getCardSetData();
    const bool own = player->getIsSelf();
    int c = firstOr(decision.cards, 0);
    if (decision.type == D::SWEEP && !own) c = 0;
    int showType = getShowTypeByAction(decision.type);
    if (own)
        showType = showType == enums::CARD_SHOWTYPE::BACK_ALL ? enums::CARD_SHOWTYPE::ONLYSELF
                                                              : enums::CARD_SHOWTYPE::SHOW1_ONLY_SELF;
    int index = -1;
    std::vector<int> findList = {c, c};
    if (decision.type == D::SWEEP || decision.type == D::SWEEP_PASS) {
        cards.addShowCards({c, c, c}, decision.type);
    } else {
        // A four dealt into the own hand goes to the desk whole; one that a drawn card completes
        // takes the three of the hand.
        const bool dealtFour = own && decision.type == D::SWEEP_ALL_H && cards.getCardNum(c) == 4;
        findList.assign(dealtFour ? 4 : 3, c);
        if (decision.type == D::SWEEP_ALL_D) {
            index = deskTripleHolding(*player, c);
            printLog(TAG, "SWEEP_ALL_D saoType: %d, find card: %d", decision.type, index);
        }
        if (index > 0) {
            cards.insertShowCard(index, c, decision.type);
        } else {
            cards.addShowCards({c, c, c, c}, decision.type);
        }
    }
    raise(E::EVENT_SAO_ACTION, {{"player", playerRef(player)},
                                {"findList", findList},
                                {"actionId", decision.type},
                                {"index", index},
                                {"showType", showType}});
}

void PHZGameController::onActionHu(const Decision& decision, bool isLast) {
    PHZPlayerData* winner = gameData_.getPlayerByGUid(decision.guid);
    winUid_ = decision.guid;
    huCardVal_ = firstOr(decision.keyCards, 0);
    huType_ = decision.huSubType();
    huCards_.assign(1, {});
    for (int c : decision.cards) {
        if (c == 0) {
            huCards_.emplace_back();
        } else {
            huCards_.back().push_back(c);
        }
    }
    std::erase_if(huCards_, [](const std::vector<int>& g) { return g.empty(); });
    if (winner && winner->getCardSetData()) winner->getCardSetData()->updateCardSet(huCards_);
    if (huType_ == enums::HUSUBTYPE::DIANPAO) onDianPaoAction(decision);
    if (!isLast) return;
    printLog(TAG, "HUTYPE: %d", huType_);
    raiseHu(winner, 0, huCardVal_);
}

void PHZGameController::onDianPaoAction(const Decision& decision) {
    const PHZPlayerData* sender = gameData_.getPlayerByGUid(decision.sender);
    raise(E::EVENT_DIANPAO, {{"viewId", sender && sender->getViewId() ? Json(*sender->getViewId()) : Json()}});
}

void PHZGameController::onActionHuCard(const Decision& decision) {
    flyType_ = firstOr(decision.subTypes, 2);
    printLog(TAG, "HUTYPE: %d, FLYTYPE: %d", huType_, flyType_);
    raiseHu(gameData_.getPlayerByGUid(decision.guid), flyType_, huCardVal_ ? huCardVal_ : -1);
}

void PHZGameController::raiseHu(PHZPlayerData* winner, int flyType, int cardId) {
    const int index = winner && winner->getCardSetData() ? winner->getCardSetData()->findThreeCards(huCardVal_) : -1;
    raise(E::EVENT_HU, {{"player", playerRef(winner)},
                        {"data", {{"flyType", flyType}, {"huType", huType_}, {"cardId", cardId}}},
                        {"index", index}});
}

void PHZGameController::onHuangZhuang() {
    settlementExt_["isHuangZhuang"] = true;
    raise(E::EVENT_HUANGZHUANG, {{"viewId", 1}});
}

void PHZGameController::onDangdiEnd(const Decision& decision) {
    const int card = firstOr(decision.keyCards, gameData_.getDangDiCard());
    const std::optional<std::string>& dealerGuid = gameData_.getDealerGUid();
    PHZPlayerData* dealer = dealerGuid ? gameData_.getPlayerByGUid(*dealerGuid) : nullptr;
    Json where = nullptr;
    if (dealer && dealer->getCardSetData()) {
        const PHZCardSetData::DangDiInfo info = dealer->getCardSetData()->handleDangDi(card);
        where = {{"card", info.card}, {"pos", {{"x", info.pos.x}, {"y", info.pos.y}}}};
    }
    raise(E::EVENT_DANGDI_END, {{"card", card}, {"player", playerRef(dealer)}, {"dangDiInfo", where}});
}

// ---- Seats ---------------------------------------------------------------------------------

void PHZGameController::onSitDown(const Json& push) {
    const Json* room = roomOfPush(push);
    if (!room || !field(*room, "players")) return;
    if (!acceptRoom(*room, "room_sitDown")) return;
    Json added = Json::array();
    for (PHZPlayerData* player : gameData_.joinPlayers(*room)) added.push_back(playerRef(player));
    raise(E::EVENT_JOINROOM, std::move(added));
}

// ---- Pushes of the decision flow and the round end -------------------------------------------

void PHZGameController::onPlayerObserve(const Json& push) {
    if (!gameData_.isGetRoomData()) {
        printLog(TAG, "not room data.");
        return;
    }
    DisplayUtils::hideLoading();
    const Json* room = roomOfPush(push);
    if (!room) return;
    offerMap_.clear();
    ownOffers_.clear();
    ownDeadline_.reset();
    const Json* playing = field(*room, "playingGuid");
    if (!playing || !field(*room, "players")) return;
    std::string turnGuid = guidText(*playing);
    bool offersSeen = false;
    bool finalsStarted = false;
    readPlayerEntries(*room, true, offersSeen, turnGuid);
    const std::vector<Decision> finals = decisionsOf(field(*room, "finalDecisions"));
    if (!finals.empty()) {
        processShowDecisions(finals);
        finalsStarted = true;
        if (!offersSeen) turnGuid.clear();
    }
    if (!turnGuid.empty()) showCutDown(*room, turnGuid);
    if (!ownOffers_.empty())
        printLog(TAG, "processDecisions: %zu, haveFinalDecisions: %s >>", ownOffers_.size(),
                 finalsStarted ? "true" : "false");
    // The offers wait for the made decisions, this push's and those still shown before them:
    // the player decides on the hand the server holds, and no later step (a play, the next
    // decision coming) withdraws what was just offered. A newer observe's offers replace these.
    const std::function<void()> follow = serverHandOf(*room);
    const uint64_t serial = ++observeSerial_;
    afterShown(kAfterLastShown, [this, follow, serial] {
        follow();
        if (serial == observeSerial_ && !ownOffers_.empty()) processDecisions(decisionsOf(ownOffers_));
    });
}

void PHZGameController::readPlayerEntries(const Json& room, bool fromObserve, bool& offersSeen, std::string& turnGuid) {
    for (const Json& entry : room.at("players")) {
        PHZPlayerData* player = gameData_.getPlayerByGUid(guidText(entry.value("guid", Json())));
        if (!player) continue;
        const Json* offered = field(entry, "decisions");
        const bool hasOffers = offered && offered->is_array() && !offered->empty();
        const bool readTrustee = !fromObserve || hasOffers;
        if (readTrustee) player->updateTokenOver(entry.value("takenOver", false) == true);
        if (fromObserve && hasOffers) {
            offersSeen = true;
            if (player->getIsSelf()) {
                ownOffers_.assign(offered->begin(), offered->end());
                turnGuid = player->getGUid();
            }
        }
        if (player->getIsSelf() && readTrustee) raise(E::EVENT_TUOGUAN, {{"player", playerRef(player)}});
        if (!player->getIsSelf() && gameData_.getIsOpenCardBox()) {
            const std::vector<int> cards = cardValues(field(entry, "cards"));
            if (!cards.empty() && cards.front() != 0 && player->getCardSetData())
                player->getCardSetData()->updateCards(cards);
        }
    }
}

void PHZGameController::showCutDown(const Json& room, const std::string& turnGuid) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(turnGuid);
    if (!player) return;
    const int allowed = gameData_.getDecisionTime();
    int64_t deadTime = allowed;
    if (allowed != enums::INT32_INF && !gameData_.getIsReplay()) {
        const int64_t start = intOf(field(room, "makeStartTime"), 0);
        deadTime = start / 1000 + intOf(field(room, "makeTime"), allowed);
    }
    if (player->getIsSelf() && deadTime != enums::INT32_INF && !gameData_.getIsReplay()) ownDeadline_ = deadTime;
    printLog(TAG, "show cutdown, uid: %s, deadTime: %lld >>", turnGuid.c_str(), static_cast<long long>(deadTime));
    onCutDown({{"guid", turnGuid}, {"deadTime", deadTime}});
}

void PHZGameController::onCutDown(const Json& data) {
    PHZPlayerData* player = gameData_.getPlayerByGUid(guidText(data.value("guid", Json())));
    if (!player) return;
    raise(E::EVENT_CUTDOWN,
          {{"agentId", player->getAgentId()}, {"player", playerRef(player)}, {"deadTime", data.value("deadTime", 0)}});
}

void PHZGameController::onPlayerDecisionData(const Json& push) {
    if (!gameData_.isGetRoomData()) {
        printLog(TAG, "not room data.");
        return;
    }
    ownOffers_.clear();
    if (!field(push, "room")) {
        printLog(TAG, "data.room is empty.");
        return;
    }
    const Json* room = roomOfPush(push);
    if (!room) return;
    DisplayUtils::hideLoading();
    bool offersSeen = false;
    std::string turnGuid;
    if (const Json* players = field(*room, "players"); players && players->is_array())
        readPlayerEntries(*room, false, offersSeen, turnGuid);
    const std::vector<Decision> finals = decisionsOf(field(*room, "finalDecisions"));
    if (field(*room, "playingGuid") && !finals.empty()) processShowDecisions(finals);
    if (ownHandOf(*room)) afterShown(kAfterLastShown, serverHandOf(*room));
}

void PHZGameController::afterShown(float gap, std::function<void()> step) {
    if (schShowDecision_.empty()) return step();
    const float delay = static_cast<float>(std::max(0.0, lastShowAt_ - engineTime())) + gap;
    const uint64_t key = ++nextShowStep_;
    std::optional<eng::ActionHandle> handle = ScheduleUtils::getInstance().performWithDelay(
        [this, key, step = std::move(step)] {
            afterShown_.erase(key);
            step();
        },
        delay);
    if (handle) afterShown_.emplace(key, std::move(*handle));
}

// Only the newest push's hand counts: an older push's hand, coming after decisions of a newer one
// were shown, would put back cards they took.
std::function<void()> PHZGameController::serverHandOf(const Json& room) {
    std::optional<std::vector<int>> hand = ownHandOf(room);
    if (!hand) return [] {};
    const uint64_t serial = ++handSerial_;
    return [this, serial, cards = std::move(*hand)] {
        if (serial == handSerial_) followServerHand(cards);
    };
}

std::optional<std::vector<int>> PHZGameController::ownHandOf(const Json& room) const {
    const PHZPlayerData* self = gameData_.getMyPlayer();
    const Json* players = field(room, "players");
    if (!self || !players || !players->is_array()) return std::nullopt;
    for (const Json& entry : *players) {
        const Json* cards = field(entry, "cards");
        if (!cards || !cards->is_array() || guidText(entry.value("guid", Json())) != self->getGUid()) continue;
        std::vector<int> hand = cardValues(cards);
        // A hidden hand (a replay seen from another seat) says nothing about the values, nor does
        // an empty list, which the room record also carries before a round is dealt.
        if (hand.empty() || std::find(hand.begin(), hand.end(), 0) != hand.end()) return std::nullopt;
        return hand;
    }
    return std::nullopt;
}

// The own hand follows the server's once the decisions that changed it have been shown. The
// hand view takes the cards of each decision as it shows it, so this changes nothing while the
// two agree; where they parted (a decision whose cards the view could not find), the hand drops
// exactly the cards the server no longer holds and is drawn again. The winner's hand after a hu
// is its final groups, which the server's hand does not list.
void PHZGameController::followServerHand(const std::vector<int>& cards) {
    PHZPlayerData* self = gameData_.getMyPlayer();
    PHZCardSetData* hand = self ? self->getCardSetData() : nullptr;
    if (!hand || winUid_ == self->getGUid() || !hand->changeUpdateCards(cards)) return;
    printLog(TAG, "own hand follows the server's: %zu cards >>", cards.size());
    raise(E::EVENT_UPDATECARD, {{"cardSetData", playerRef(self)}, {"fouceUpdate", false}});
    if (PHZTingController* ting = tingCtl()) ting->checkTing(false);
}

// ---- Staggered showing of made decisions ---------------------------------------------------

float PHZGameController::showDelayAdjust(int type) {
    switch (type) {
        case D::CHONGZHAO:
            return -0.24f;
        case D::LCARDSTODES:
            return -0.21f;
        case D::HUDIRECT:
        case D::ADDSCORE:
            return -0.5f;
        default:
            return 0.f;
    }
}

double PHZGameController::engineTime() {
    const eng::Director* director = eng::Director::getInstance();
    return director ? director->getTotalTime() : 0.0;
}

void PHZGameController::processShowDecisions(const std::vector<Decision>& decisions) {
    // A batch that arrives while an earlier one is still being shown waits its turn: steps of
    // two batches taken together would put cards on the desk out of order, or upgrade a group
    // before it is there.
    const double now = engineTime();
    if (schShowDecision_.empty()) lastShowAt_ = 0;
    float t = schShowDecision_.empty() ? 0.f : static_cast<float>(std::max(0.0, lastShowAt_ + kShowStepGap - now));
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        const Decision& decision = decisions[i];
        const bool isLast = i + 1 == decisions.size();
        if (i == 0) {
            const Json who = playerRef(gameData_.getPlayerByGUid(decision.guid));
            raise(E::EVENT_ACTIONCOME, {{"player", who}});
            raise(E::EVENT_UPDATE_HANDCARDBOX, who);
        }
        if (decision.type == D::HU) settlementExt_["isHu"] = true;
        t = std::max(t + showDelayAdjust(decision.type), 0.f);
        scheduleShowStep(decision, isLast, t);
        lastShowAt_ = std::max(lastShowAt_, now + t);
        if (isLast && decision.type != D::HU && decision.type != D::HUDIRECT) {
            ScheduleUtils::getInstance().performWithDelay(
                [] {
                    printLog(TAG, "check ting in change. >>");
                    if (PHZTingController* ting = tingCtl()) ting->checkTing(false);
                },
                t + kTingCheckAfterLast);
        }
        if (schShowDecision_.size() > kShowStepLimit)
            printLog(TAG, "_schShowDecision larger than limit, please check it.");
        t += kShowStepGap;
        if (decision.type != D::PUTCARD) {
            if (PHZTingController* ting = tingCtl()) ting->closeNotHu();
        }
    }
}

void PHZGameController::scheduleShowStep(const Decision& decision, bool isLast, float delay) {
    const uint64_t step = ++nextShowStep_;
    std::optional<eng::ActionHandle> handle = ScheduleUtils::getInstance().performWithDelay(
        [this, decision, isLast, step] {
            schShowDecision_.erase(step);
            onDoAction(decision, isLast);
        },
        delay);
    if (handle) schShowDecision_.emplace(step, std::move(*handle));
}

void PHZGameController::cancelShowDecisions() {
    printLog(TAG, "abort all runing show decisions action[%zu].", schShowDecision_.size());
    for (auto& [step, handle] : schShowDecision_) handle.stop();
    schShowDecision_.clear();
    for (auto& [step, handle] : afterShown_) handle.stop();
    afterShown_.clear();
}

// ---- Offers --------------------------------------------------------------------------------

void PHZGameController::processDecisions(const std::vector<Decision>& decisions) {
    const PHZPlayerData* self = gameData_.getMyPlayer();
    const bool trustee = self && self->isTokenOver();
    if (decisions.size() == 1 && decisions.front().type == D::PUTCARD && !trustee) onNotifyPlayCard(decisions.front());
    for (const Decision& d : decisions) offerMap_[d.type] = d.record;
    Json choices = Json::object();
    for (const Decision& d : decisions) {
        if (d.type == D::HU || d.type == D::EAT || d.type == D::BUMP || d.type == D::DISCARD)
            choices[std::to_string(d.type)] = d.record;
    }
    if (choices.empty()) return;
    printLog(TAG, "function[processDecisions] haveDec: %s", choices.dump().c_str());
    printLog(TAG, "function[processDecisions] is token over: %s", trustee ? "true" : "false");
    raise(E::EVENT_NOTIFYSELECT, {{"actMap", choices}, {"viewId", self && self->getViewId() ? *self->getViewId() : 1}});
}

void PHZGameController::onNotifyPlayCard(const Decision& decision) {
    raise(E::EVENT_NOTIFYPLAYCARD, decision.record);
    printLog(TAG, "put a card >>");
    if (PHZTingController* ting = tingCtl()) ting->checkTing(true);
}

// ---- Requests ------------------------------------------------------------------------------

bool PHZGameController::offerTimedOut() const {
    if (!ownDeadline_) return false;
    const int64_t now = TimeUtils::getServerTime();
    return now > 0 && now > *ownDeadline_;
}

const Json* PHZGameController::currentOffer(const Json& decision) const {
    if (gameData_.getIsReplay() || offerTimedOut()) return nullptr;
    const Decision asked = Decision::fromJson(decision);
    for (const Json& offer : ownOffers_) {
        const Decision d = Decision::fromJson(offer);
        if (d.type == asked.type && d.id == asked.id) return &offer;
    }
    return nullptr;
}

void PHZGameController::sendMake(const Json& offer, const std::function<void(Decision&)>& change) {
    const Json* current = currentOffer(offer);
    if (!current) {
        printLog(TAG, "decision %s is no longer on offer, nothing sent.", offer.dump().c_str());
        return;
    }
    Decision decision = Decision::fromJson(*current);
    if (change) change(decision);
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_make,
                                         {{"code", gameData_.getRoomCode()}, {"decision", decision.toJson()}});
}

void PHZGameController::requirePlayCard(int cardVal) {
    auto offer = offerMap_.find(D::PUTCARD);
    if (offer == offerMap_.end()) return;
    sendMake(offer->second, [cardVal](Decision& d) {
        d.type = D::PUTCARD;
        d.cards = {cardVal};
    });
}

void PHZGameController::requireEatCard(const std::vector<int>& chosen, const Json& decision) {
    sendMake(decision, [&chosen](Decision& d) {
        for (std::size_t i = 0; i + 3 <= chosen.size(); i += 3) {
            if (i > 0) d.cards.push_back(0);
            d.cards.insert(d.cards.end(), chosen.begin() + static_cast<std::ptrdiff_t>(i),
                           chosen.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    });
}

bool PHZGameController::checkPeng(int cardVal, const Json& decision) {
    const PHZPlayerData* self = gameData_.getMyPlayer();
    if (!self || !self->getCardSetData() || self->getCardSetData()->getCardNum(cardVal) != 2) return false;
    requirePeng(cardVal, decision);
    return true;
}

void PHZGameController::requirePeng(int, const Json& decision) {
    sendMake(decision, {});
}

void PHZGameController::requireHu(const Json& decision) {
    sendMake(decision, {});
}

void PHZGameController::requireGiveUp(const Json& decision) {
    sendMake(decision, {});
}

std::optional<std::vector<EatOption>> PHZGameController::calculatingEatCard(int cardVal) {
    PHZPlayerData* self = gameData_.getMyPlayer();
    if (!self || !self->getCardSetData()) return std::nullopt;
    return self->getCardSetData()->getEatCards(cardVal);
}

int PHZGameController::getShowTypeByAction(int decisionType) {
    namespace S = enums::CARD_SHOWTYPE;
    switch (decisionType) {
        case D::SWEEP:
            return S::BACK_ALL;
        case D::SWEEP_PASS:
        case D::SWEEP_ALL_H:
        case D::SWEEP_ALL_D:
        case D::LCARDSTODES:
            return S::SHOW1_ONLY;
        default:
            return S::SHOW_ALL;
    }
}

void PHZGameController::onSettlementNewMatch(const Json& push) {
    if (!gameData_.isGetRoomData()) {
        printLog(TAG, "onSettlementNewMatch: isGetRoomData is nil.");
        return;
    }
    // Kept only once it is known to be this room's: a late push of another room must not
    // become the record the final result is built from.
    const Json* room = roomOfPush(push);
    if (!room) return;
    settlementData_ = push;
    playingState_ = static_cast<int>(intOf(field(*room, "playingState"), 0));
    const Json* finish = field(*room, "finishInfo");
    if (!finish || finish->empty()) {
        checkGameResult();
        return;
    }
    forEachPlayerEntry(*room, [](PHZPlayerData& player, const Json& entry) {
        if (const Json* score = field(entry, "score"); score && score->is_number_integer())
            player.setScore(score->get<int64_t>());
    });
    settlement_ = std::make_shared<PHZSettlementData>(*room, gameData_.getScoreRage());
    settlement_->setWinGUid(winUid_);
    settlement_->setIsHuangZhuang(settlementExt_.value("isHuangZhuang", false));
    settlement_->setFlyType(flyType_);
    // The seats' scores change once the result is on the screen.
    ScheduleUtils::getInstance().performWithDelay(
        [this] {
            raise(E::EVENT_UPDATE_SCORE, gameRef(gameData_));
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->rateCtl) ns->rateCtl->onSettlment();
        },
        kScoreUpdateDelay);
    PanelManager::getInstance().closeAllPanel();
    raise(E::EVENT_SETTLEMENT_A, gameRef(gameData_));
}

void PHZGameController::checkGameResult() {
    winUid_ = "-1";
    huCards_.clear();
    settlementExt_ = Json::object();
    resetGame();
    namespace R = enums::RESULT_STATUS;
    if ((playingState_ != R::BIG_RESULT && playingState_ != R::ROOMOVER) || gameData_.getIsReplay()) {
        printLog(TAG, "not big result.");
        return;
    }
    openModeResult();
}

void PHZGameController::openModeResult() {
    PHZNamespace* ns = PHZNamespace::find();
    if (!ns) return;
    namespace G = enums::GAME_TYPE;
    printLog(TAG, "final result of mode %d", gameData_.getGameMode().value_or(0));
    switch (gameData_.getGameMode().value_or(0)) {
        case G::RATE:
            if (ns->rateCtl) ns->rateCtl->openRateResultView(settlementData_, flyType_);
            break;
        case G::TIME_MATCH:
            if (ns->tMatchCtl) ns->tMatchCtl->onGameResult(settlementData_);
            break;
        case G::BATTLE:
            if (ns->battleCtl) ns->battleCtl->openResultView(settlementData_);
            break;
        default:
            printLog(TAG, "no table mode, no final result.");
    }
}

template <class Fn>
void PHZGameController::forEachPlayerEntry(const Json& room, Fn&& fn) {
    const Json* players = field(room, "players");
    if (!players || !players->is_array()) return;
    for (const Json& entry : *players) {
        if (PHZPlayerData* player = gameData_.getPlayerByGUid(guidText(entry.value("guid", Json()))))
            fn(*player, entry);
    }
}

void PHZGameController::onCancelTrusteeship(const Json& push) {
    const Json* room = roomOfPush(push);
    if (!room) return;
    forEachPlayerEntry(*room, [](PHZPlayerData& player, const Json& entry) {
        player.updateTokenOver(entry.value("takenOver", false) == true);
    });
    if (PHZPlayerData* self = gameData_.getMyPlayer()) {
        processPlayerTakeOver(self);
        raise(E::EVENT_TUOGUAN, {{"isTuoGuan", false}, {"player", playerRef(self)}});
    }
    // A player who takes over in mid-turn gets the choice bar or the play hint back.
    if (!ownOffers_.empty()) processDecisions(decisionsOf(ownOffers_));
}

void PHZGameController::processPlayerTakeOver(const PHZPlayerData* player) {
    if (player) raise(E::EVENT_TUOGUAN, {{"player", playerRef(player)}});
}

void PHZGameController::cancelTrusteeship() {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_takeOver,
                                         {{"takenOver", false}, {"code", gameData_.getRoomCode()}});
}

void PHZGameController::onDisconnect(const Json& push) {
    const Json* room = roomOfPush(push);
    if (!room) return;
    forEachPlayerEntry(*room, [](PHZPlayerData& player, const Json& entry) {
        // The own client is online by the fact that it reads this push.
        player.setIsOffLine(!player.getIsSelf() && entry.value("isOffline", false) == true);
    });
    raise(E::EVENT_OFFLINE);
}

void PHZGameController::onLocation(const Json& push) {
    if (!gameData_.isGetRoomData()) return;
    const Json* room = roomOfPush(push);
    if (!room) return;
    forEachPlayerEntry(*room, [](PHZPlayerData& player, const Json& entry) {
        printLog(TAG, "update player[%s] localtion.", player.getGUid().c_str());
        player.setLocation(entry.value("location", Json()));
    });
    raise(E::EVENT_LOCALTION);
}

void PHZGameController::onEmoji(const Json& push) {
    if (!gameData_.isGetRoomData()) {
        printLog(TAG, "onEmoji: isGetRoomData is nil.");
        return;
    }
    if (field(push, "room") && !roomOfPush(push)) return;
    raise(E::EVENT_EMOJI, {{"id", push.value("id", Json())},
                           {"sender", push.value("sender", Json())},
                           {"receiver", push.value("receiver", Json())}});
    if (guidText(push.value("sender", Json())) != gameData_.getSelfGUid()) return;
    const PHZEmojiData* sent = gameData_.getEmojiCfg(static_cast<int>(intOf(field(push, "id"), 0)));
    if (!sent) return;
    static const std::map<int, std::vector<int>> kCooldownGroups = {{enums::EMOJI_TYPE::OTHER, {1, 2, 5, 6}},
                                                                    {enums::EMOJI_TYPE::SELF, {3, 4, 7, 8}}};
    auto group = kCooldownGroups.find(sent->getType());
    if (group == kCooldownGroups.end()) return;
    const int64_t now = TimeUtils::fixToSecondTime(TimeUtils::getServerTime());
    for (int member : group->second) {
        PHZEmojiData* emoji = gameData_.getEmojiCfg(member);
        if (emoji && emoji->getCurCD() <= 0) emoji->setSendTmp(now);
    }
}

void PHZGameController::requireSendEmoji(int id, int, const std::string& receiver) {
    Json body = {{"code", gameData_.getRoomCode()}, {"id", id}, {"receiver", receiver}};
    // User ids go out as numbers, as the server writes them.
    const bool digits = !receiver.empty() && receiver.size() < 19 &&
                        std::all_of(receiver.begin(), receiver.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) body["receiver"] = std::stoll(receiver);
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sendEmoji, body);
}

// ---- Table scene ---------------------------------------------------------------------------

bool PHZGameController::isGameSceneRunning() const {
    return runningGameScene() != nullptr;
}

void PHZGameController::enterGameScene(ReadyCallback ready) {
    if (isGameSceneRunning()) {
        prepareRunningScene();
        ready();
        return;
    }
    // A newer entry replaces one still waiting: its ready step is the one that counts.
    const bool waiting = entry_.has_value();
    if (!waiting) entry_.emplace();
    entry_->ready = std::move(ready);
    if (!waiting) requestScene();
}

// The scene manager drops a request while another switch is under way and gives no word when a
// switch fails; the watch asks again once it is free, so the queue never waits for a ready step
// that cannot come.
void PHZGameController::requestScene() {
    SceneManager& scenes = SceneManager::getInstance();
    if (!scenes.isPreparing()) {
        entry_->requested = true;
        ++entry_->attempts;
        scenes.enterScene(GameSceneView::MODULE_PATH, GameSceneView::BG_MODULE_PATH, true, false,
                          [](BaseScene*, BaseScene*) {
                              if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl)
                                  ns->gameplayCtl->onSceneReady();
                          });
    }
    if (entry_ && !entryWatch_)
        entryWatch_ = ScheduleUtils::getInstance().schedule([this] { watchSceneEntry(); }, kSceneWatchInterval);
}

void PHZGameController::watchSceneEntry() {
    if (!entry_) {
        if (entryWatch_) entryWatch_->stop();
        entryWatch_.reset();
        return;
    }
    if (SceneManager::getInstance().isPreparing()) return;
    if (entry_->requested && entry_->attempts >= SCENE_ENTRY_ATTEMPTS) {
        printError("[PHZGameController] the table scene could not be entered; the pushes go on without it");
        entry_.reset();
        if (PHZMQController* mq = mqCtl()) mq->run();
        return;
    }
    if (entry_->requested) printLog(TAG, "table scene not entered, asking again");
    requestScene();
}

void PHZGameController::onSceneReady() {
    if (entryWatch_) entryWatch_->stop();
    entryWatch_.reset();
    if (!entry_) return;
    ReadyCallback ready = std::move(entry_->ready);
    entry_.reset();
    PanelManager::getInstance().closeAllPanel();
    if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->setCtl) ns->setCtl->addEnterCount();
    if (GameSceneView* scene = runningGameScene()) {
        scene->settlmentOut();
        if (const char* layer = modeLayerPath(gameData_.getGameMode().value_or(0))) scene->addUILayer(layer);
        if (gameData_.getIsReplay()) scene->addReplayUI(kReplayUi);
    }
    if (ready) ready();
}

void PHZGameController::prepareRunningScene() {
    GameSceneView* scene = runningGameScene();
    if (!scene) return;
    const char* layer = modeLayerPath(gameData_.getGameMode().value_or(0));
    const std::optional<std::string> shown = scene->getUILayerClsName();
    if (shown && (!layer || *shown != ViewRegistry::className(layer))) {
        scene->clearUILayer();
        if (layer) scene->addUILayer(layer);
    }
    scene->removeReplayUI();
    if (gameData_.getIsReplay()) scene->addReplayUI(kReplayUi);
}

// ---- Leaving -------------------------------------------------------------------------------

void PHZGameController::openBackLobbyAlert() {
    if (!isGameSceneRunning()) return;
    DisplayUtils::openAlert(
        "游戏已结束", "返回大厅",
        [] {
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl) ns->gameplayCtl->enterLobby();
        },
        {}, {}, true);
}

void PHZGameController::enterLobby() {
    raise(LobbyEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY);
}

void PHZGameController::resetGame() {
    if (PHZTingController* ting = tingCtl()) ting->resetTing();
}

}  // namespace phz
