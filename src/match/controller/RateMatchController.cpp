/*
 * Loads one game's rated match and decides what follows from it: the lobby, a table, an offer of
 * relief or a leader board. A request first sets a wish (openLobby_, againGame_ or openBoard_) and
 * then sends; the reply is stored by onMatchInfo or processRateRankData, and the wish is used up
 * there or in checkOpenView. Replies and stashed callbacks look the controller up again through
 * find() instead of capturing it, so a late one finds nothing and skips its work. Pushed rank
 * awards go through a queue that checkReward empties one popup at a time.
 */
#include "match/controller/RateMatchController.h"

#include <utility>

#include "common/controller/ItemController.h"
#include "common/controller/LoginController.h"
#include "common/controller/RelieveController.h"
#include "common/views/DisplayUtils.h"
#include "config/PlatformSettings.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/controller/GoldLobbyController.h"
#include "match/config/MatchEnums.h"
#include "match/controller/MatchDataController.h"
#include "match/model/base/GetMatchInfoRequestData.h"
#include "match/model/base/MatchDates.h"
#include "match/model/base/MatchFields.h"
#include "match/views/panel/rate/RankShowRewardPanel.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "RateMatch";
constexpr int kRatedMatchType = 50;

std::string runningSceneName() {
    const BaseScene* scene = SceneManager::getInstance().getRunScene();
    return scene ? scene->getClsName() : std::string();
}

// An id without a game group falls back to the PHZ key, so a request built from it still names a
// game.
std::string keyOf(int gameId) {
    return MatchEnums::MatchGameGroup(gameId).value_or(MatchEnums::MatchGame::PHZ);
}

}  // namespace

RateMatchController::RateMatchController(eng::Director& director)
    : Service(director, "singleton mode"), director_(director), gameId_(PLT_CLIENT_GAME_ID_PHZ) {}

std::optional<std::string> RateMatchController::HelpUrl(const std::string& gameKey) {
    static const std::map<std::string, std::string> titles{{"phz", "qmtfirst"}, {"pdk", "pdk"}, {"vxhzmj", "hzmj"}};
    const auto it = titles.find(gameKey);
    if (it == titles.end()) return std::nullopt;
    return std::string(kMatchSettings.gameRuleHost) + "/Home/gameRule/index/title/" + it->second;
}

// Reads the item count at each call, so a range check sees the holding of that moment and not the
// one the match was loaded with.
int64_t RateMatchController::coins() {
    return ItemController::getInstance().getItemCount(ItemController::COINGOLD_ID);
}

std::string RateMatchController::currentGameKey() const {
    return keyOf(gameId_);
}

void RateMatchController::openPanel(const std::string& name, const Json& args) const {
    PanelManager::getInstance().createPanel(PANEL_ROOT + name, {}, true, false, args);
}

// The stored value is the local day that checkOpenView wrote when it opened a board for this id.
// Any value other than today's shows the dot, so it comes back the next day.
bool RateMatchController::showRankRed(int gameId) const {
    const std::string seen =
        director_.getService<eng::KeyValueStore>().getStringForKey(RED_KEY + std::to_string(gameId), "");
    return seen != MatchDates::localToday();
}

// --- loading the match ---

void RateMatchController::sendGetMatchInfo(std::optional<std::string> gameKey, std::optional<std::string> matchId,
                                           std::function<void(const Json&)> callback) {
    // The request selects in one of two ways: by game key, with the rated type and the game's
    // scene, or by match id with the scene cleared. When both are given the key wins and the id is
    // not sent.
    GetMatchInfoRequestData builder = MatchDataController::createMatchInfoRequest();
    const std::string user = LoginController::getInstance().getCurUserID();
    if (!user.empty()) builder.setUserId(user);
    builder.setMatchRoomTags(std::vector<std::string>{std::to_string(PlatformManager::getInstance().getPlatform())});
    if (gameKey) {
        builder.setGame(*gameKey);
        builder.setTypes(std::vector<int>{kRatedMatchType});
        builder.setScene(MatchEnums::MatchGameGroupScene(*gameKey));
    } else {
        builder.setMatchId(matchId);
        builder.setScene(std::nullopt);
    }
    MatchDataController::getInstance().sendGetMatchInfo(builder, [callback = std::move(callback)](const Json& reply) {
        // The match is stored before the caller's callback runs, so the callback can read match_
        // as this reply left it. The callback also runs for a reply without matches, so it has to
        // check match_ itself.
        if (RateMatchController* self = RateMatchController::find()) self->onMatchInfo(reply);
        if (callback) callback(reply);
    });
}

void RateMatchController::onMatchInfo(const Json& reply) {
    const Json& matches = MatchFields::list(reply, "matches");
    if (matches.empty()) return;
    match_ = std::make_unique<RateMatchData>(matches[0], coins());
    // The first match's group decides gameId_, so a load by match id alone also switches the
    // controller to that game. This has to come before the event and the panels below, which carry
    // gameId_.
    if (!match_->getMatchList().empty()) {
        if (auto id = MatchEnums::MatchIDGroup(match_->getMatchList().front()->getGameGroup())) gameId_ = *id;
    }
    dispatchOnline();
    checkOpenView();
    if (!againGame_) return;
    // Cleared before the room is looked up, so a rematch is tried once. A room id that the
    // reloaded match does not have ends the rematch without a panel.
    againGame_ = false;
    if (const RateMatchRoomData* room = match_->getRateRoom(MatchFields::id(againRoom_, "matchRoomDataId")))
        enterRateGame(room, false);
}

void RateMatchController::dispatchOnline() {
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_RATE_ONLINE_CHANGE,
                              {{"gameId", gameId_},
                               {"rateOnline", match_ ? match_->getOnlineNum() : 0},
                               {"showRankRed", showRankRed(gameId_)}});
}

// With enter false this refreshes only the online count and the red dot: a loaded match of the
// same game answers from memory, and a request goes out just for another game or when no match is
// held. With enter true the match is dropped and loaded again in any case, and the lobby opens
// when it arrives.
void RateMatchController::requestEnterRate(int gameId, bool enter) {
    openLobby_ = false;
    gameId_ = gameId;
    const std::string key = keyOf(gameId);
    if (!enter && match_ && !match_->getMatchList().empty() && match_->getMatchList().front()->getGameGroup() == key) {
        dispatchOnline();
        return;
    }
    // Dropping the old match keeps checkOpenView from opening the lobby on old data, because it
    // needs both openLobby_ and a match, and the match returns only with a reply.
    match_.reset();
    openLobby_ = enter;
    sendGetMatchInfo(key, std::nullopt);
}

// Here a wish meets its data, whichever of the two came last. Each wish is cleared before its
// panel opens, so later replies do not open the panel again.
void RateMatchController::checkOpenView() {
    if (openLobby_ && match_) {
        openLobby_ = false;
        openRateLobbyPanel();
    }
    if (openBoard_ && board_) {
        openBoard_ = false;
        openPanel("RateRankPanel",
                  {{"game", board_->getGame()}, {"rankType", board_->getRankType()}, {"gameKey", currentGameKey()}});
        director_.getService<eng::KeyValueStore>().setStringForKey(RED_KEY + std::to_string(gameId_),
                                                                   MatchDates::localToday());
    }
}

void RateMatchController::showRateLobby() {
    openPanel("RateMatchPanel", {{"matchId", match_ ? match_->getMatchId() : std::string()},
                                 {"logo", MatchEnums::GameNameRes(gameId_).value_or("")},
                                 {"showRankRed", showRankRed(gameId_)}});
    // Awards pushed during a game stay in the queue; coming back to the lobby is one of the
    // moments at which the next one is shown.
    checkReward();
    // The callback is moved out of the member before it runs, so it runs once, and it may itself
    // start a requestBackGame that stores a new one.
    if (std::function<void()> back = std::exchange(backCallback_, {})) tryCall(back);
}

// Outside the gold lobby scene the change of scene is asked for by event, and the lobby panel
// waits in a stashed callback until its token is called.
void RateMatchController::openRateLobbyPanel() {
    if (runningSceneName() == "GoldLobbyScene") {
        showRateLobby();
        return;
    }
    const int64_t token = EventCallbacks::getInstance().stash([](const Json&) {
        if (RateMatchController* self = RateMatchController::find()) self->showRateLobby();
    });
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_GAME_BACK_TO_GOLD_LOBBY,
                              {{"callback", token}, {"gameId", gameId_}});
}

// --- rooms and tables ---

void RateMatchController::enterRateGame(const RateMatchRoomData* room, bool quick) {
    // A null room is ordinary input: callers pass on a lookup that found nothing, and it ends
    // here.
    if (!room || !match_) return;
    const int64_t held = coins();
    const MatchSection* section = room->getRateSection();
    // A room without a section takes any holding. With one, coins outside its range stop the join
    // here and lead to an offer instead.
    if (section && !section->checkInSection(held)) {
        const RateMatchRoomData* fallback = match_->getDefaultRateRoom();
        const MatchSection* other = fallback ? fallback->getRateSection() : nullptr;
        // For example, 6000 coins for a room of 1000 to 5000, with a default room of 3000 to
        // 10000, lead to the recommendation, marked as a step up because 3000 >= 1000. With 200
        // coins neither room fits and relief is offered. Without a default room, any positive
        // holding still reaches the recommendation, with a null other room.
        if (held <= 0 || (other && !other->checkInSection(held))) {
            openGetCoinPanel(*room);
        } else {
            openRateRecommandPanel(room->getMatchRoomDataId(), fallback,
                                   other && other->getSectionMin() >= section->getSectionMin());
        }
        return;
    }
    // Copied for the reply handler, because the room belongs to match_, which another load may
    // replace before the reply comes.
    const std::string game = room->getGameGroup();
    MatchDataController::getInstance().sendJoinGame(
        room->getServerData(), match_->getMatchId(), quick ? std::optional<int>(1) : std::nullopt,
        MatchEnums::MatchGameGroupScene(game), [game](const Json& reply) {
            // A missing status counts as success here, unlike in the rank replies, where it
            // defaults to -1 and counts as failure.
            if (MatchFields::integer(reply, "statusCode", 0) != 0) {
                PanelManager::getInstance().closePanel("RateMatchWaitPanel");
                return;
            }
            DisplayUtils::hideLoading();
            RateMatchController* self = RateMatchController::find();
            if (!self) return;
            self->openRateMatchingPanel();
            // The seat changes the player's standing: the next look at the boards asks anew.
            self->boards_.erase(RateRankData::cacheKey(game, MatchEnums::RateRankType::DAY));
            self->boards_.erase(RateRankData::cacheKey(game, MatchEnums::RateRankType::TOTAL));
        });
}

// The stash keeps the room's id and not the room, since the match may be reloaded before the token
// is called. Afterwards the same room is offered again, with no other beside it.
void RateMatchController::openGetCoinPanel(const RateMatchRoomData& room) {
    const int64_t token = EventCallbacks::getInstance().stash([id = room.getMatchRoomDataId()](const Json&) {
        if (RateMatchController* self = RateMatchController::find()) self->openRateRecommandPanel(id, nullptr, false);
    });
    EventUtils::dispatchEvent(RelieveController::CMN_EVT_ONOPENRELIEVE, {{"callback", token}});
}

void RateMatchController::openRateRecommandPanel(const std::string& roomId, const RateMatchRoomData* other,
                                                 bool isToUpRoom) {
    openPanel("RateRecommandPanel", {{"room", roomId},
                                     {"otherRoom", other ? Json(other->getMatchRoomDataId()) : Json()},
                                     {"isToUpRoom", isToUpRoom}});
}

void RateMatchController::openRateMatchingPanel() {
    openPanel("RateMatchWaitPanel", {{"gameId", gameId_}});
}

// The order of the scores counts first, then the order of the rooms. With scores 10 and 5, a
// fitting room of 10 wins over one of 5; if none fits, the first room of 5 is handed on, and if
// there is no room of 5 the call ends with a null room.
void RateMatchController::searchRates(const std::vector<int>& rates) {
    if (!match_ || rates.empty()) return;
    const RateMatchRoomData* firstOfLast = nullptr;
    for (const int rate : rates) {
        for (std::size_t i = 0; i < match_->getMatchList().size(); ++i) {
            const RateMatchRoomData& room = match_->rateRoomAt(i);
            if (room.getBaseScore() != rate) continue;
            if (room.holdsCoins(coins())) {
                enterRateGame(&room, false);
                return;
            }
            if (rate == rates.back() && !firstOfLast) firstOfLast = &room;
        }
    }
    // No room fits: the first of the last score is handed over once, for relief or another room.
    enterRateGame(firstOfLast, false);
}

void RateMatchController::enterGameRoom(const std::vector<int>& rates, int gameId) {
    gameId_ = gameId;
    // The search waits for the reply, since the match held now may belong to another game.
    sendGetMatchInfo(keyOf(gameId), std::nullopt, [rates](const Json&) {
        if (RateMatchController* self = RateMatchController::find()) self->searchRates(rates);
    });
}

// The quick start takes the default room through enterRateGame, so coins that do not fit it lead
// to the relief offer. A base score is stricter: only a room that holds the coins is entered, and
// without one no panel opens.
void RateMatchController::jumpRateMatchRoom(int baseScore, bool quick) {
    const std::string key = keyOf(GoldLobbyController::getInstance().getSelectGameId());
    printLog(kTag, "rated room asked: base %d%s", baseScore, quick ? " quick start" : "");
    sendGetMatchInfo(key, std::nullopt, [baseScore, quick](const Json&) {
        RateMatchController* self = RateMatchController::find();
        if (!self || !self->match_) return;
        if (quick) {
            self->enterRateGame(self->match_->getDefaultRateRoom(), true);
            return;
        }
        for (std::size_t i = 0; i < self->match_->getMatchList().size(); ++i) {
            const RateMatchRoomData& room = self->match_->rateRoomAt(i);
            if (room.getBaseScore() == baseScore && room.holdsCoins(coins())) {
                self->enterRateGame(&room, false);
                return;
            }
        }
    });
}

void RateMatchController::requestBackGame(const Json& rateRoomInfo, std::function<void()> callback) {
    const std::string matchId = MatchFields::id(rateRoomInfo, "matchId");
    if (matchId.empty()) return;
    // The wish and the callback wait for showRateLobby, which runs the callback after it has asked
    // for the lobby panel. The old match is dropped so that the lobby cannot open on it.
    openLobby_ = true;
    match_.reset();
    backCallback_ = std::move(callback);
    sendGetMatchInfo(std::nullopt, matchId);
}

void RateMatchController::reqeustAgainGame(const Json& rateRoomInfo) {
    const std::string matchId = MatchFields::id(rateRoomInfo, "matchId");
    if (matchId.empty()) return;
    match_.reset();
    // Kept until the reply, where onMatchInfo finds the room by its matchRoomDataId in the
    // reloaded match. It is entered through the usual coin check, since the last game may have
    // changed the holding.
    againRoom_ = rateRoomInfo;
    againGame_ = true;
    sendGetMatchInfo(std::nullopt, matchId);
}

// --- the rated room's own panels ---

void RateMatchController::openRateMatchRulePanel(const Json& rateRoomInfo) {
    openPanel("RateMatchRulePanel", {{"rateRoomInfo", rateRoomInfo}});
}

void RateMatchController::openRateMatchStartPanel(const Json& callbackToken) {
    openPanel("RuleMatchStartPanel", {{"callback", callbackToken}});
}

// Shows the first cost of the room's first entry fee. If the match, the room, the fee or the
// amount is missing there is nothing to confirm, and the callback behind the token is called at
// once, so that whoever waits for it goes on.
void RateMatchController::openRateMatchSignUpCostPanel(const Json& payload) {
    const Json& info = Record::object(payload, "data");
    const Json token = Record::field(payload, "callback");
    const RateMatchRoomData* room = match_ ? match_->getRateRoom(MatchFields::id(info, "matchRoomDataId")) : nullptr;
    const auto* entries = room ? room->getFeeData(MatchEnums::FeeType::ENTRY) : nullptr;
    if (entries && !entries->empty()) {
        const Json& costs = entries->front()->getFeeCost();
        if (!costs.empty() && Record::find(costs[0], "amount")) {
            const Json& cost = costs[0];
            openPanel("RateMatchSignUpCostPanel", {{"cost",
                                                    {{"itemId", Record::field(cost, "itemId")},
                                                     {"amount", Record::field(cost, "amount")},
                                                     {"name", Record::field(cost, "name")}}},
                                                   {"callback", token}});
            return;
        }
    }
    if (!EventCallbacks::getInstance().has(token)) return;
    printLog("MATCH_EVT_SIGHUP_SHOW", "need matchRoomDataId");
    EventCallbacks::getInstance().call(token);
}

// --- leader boards ---

void RateMatchController::openRateRankPanel(std::optional<int> gameId) {
    // Set before the request, because a cached board is shown inside requestEnterRank and must
    // find the wish there. If a request has to go out, a board held from before opens at once and
    // the reply is then only announced by event; with none held, the panel waits for the reply.
    openBoard_ = true;
    requestEnterRank(gameId ? std::optional<std::string>(keyOf(*gameId)) : std::nullopt);
    checkOpenView();
}

void RateMatchController::showBoard(std::shared_ptr<RateRankData> board) {
    // Replaced before the event goes out, so a listener that reads getCurrentBoard gets the new
    // board.
    board_ = std::move(board);
    EventUtils::dispatchEvent(MatchEventConfig::RATE_RANK_DATE_UPDATE,
                              {{"game", board_->getGame()}, {"rankType", board_->getRankType()}});
    checkOpenView();
}

// Boards are kept per game and rank type, and their age is measured in server time: one received
// at second 1000 is served from memory up to 1060 and asked for again from 1061.
void RateMatchController::requestEnterRank(std::optional<std::string> gameKey, int rankType, bool manual) {
    const std::string key = gameKey.value_or(currentGameKey());
    const auto cached = boards_.find(RateRankData::cacheKey(key, rankType));
    if (cached != boards_.end() && TimeUtils::getServerTime() - cached->second->getTime() <= BOARD_CACHE_SECONDS) {
        // The toast answers a manual refresh of the board that is already current; a change to
        // another cached board shows it without the toast.
        if (manual && board_ && board_->getGame() == key && board_->getRankType() == rankType)
            DisplayUtils::showToast(FRESH_BOARD_TEXT);
        showBoard(cached->second);
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::match_getRankInfo, {{"game", key}, {"rankType", rankType}});
}

void RateMatchController::processRateRankData(const Json& reply) {
    // The mask set by requestEnterRank is lifted before the status check, so a failed reply does
    // not leave it up.
    DisplayUtils::hideLoading();
    if (MatchFields::integer(reply, "statusCode", -1) != 0) return;
    auto board = std::make_shared<RateRankData>(reply, TimeUtils::getServerTime());
    boards_[RateRankData::cacheKey(board->getGame(), board->getRankType())] = board;
    showBoard(std::move(board));
}

void RateMatchController::openRewardInfoPanel(const RateRankData& board) {
    openPanel("RankRewardInfoPanel", {{"game", board.getGame()}, {"rankType", board.getRankType()}});
}

// --- rank awards ---

void RateMatchController::processRateRankReward(const Json& push) {
    if (PlatformManager::getInstance().isIOSReview()) return;
    if (MatchFields::integer(push, "statusCode", -1) != 0 || !Record::find(push, "rankAwardId")) return;
    RateRankGetRewardData award(push);
    // Refuses a push that repeats an award already seen. Ids stay in the set after the popup has
    // closed or the award was claimed.
    if (!queuedAwardIds_.insert(award.getRankAwardId()).second) return;
    awards_.push_back(std::move(award));
    // With a popup open the award just waits; the reply to a claim or the next opening of the
    // lobby shows it.
    if (!PanelManager::getInstance().getPanel("RankShowRewardPanel")) checkReward();
}

// An award leaves the queue when its popup is asked for, not when it is claimed, so an unclaimed
// one has to come back through requeueAward. In a scene whose name contains GameScene the queue is
// left as it is.
void RateMatchController::checkReward() {
    if (awards_.empty() || runningSceneName().find("GameScene") != std::string::npos) return;
    RateRankGetRewardData award = std::move(awards_.front());
    awards_.pop_front();
    openPanel("RankShowRewardPanel", {{"award", award.getServerData()}});
}

void RateMatchController::sendGetRankReward(const RateRankGetRewardData& award) {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::match_getRankAward, {{"rankAwardId", award.getRankAwardId()}});
}

void RateMatchController::processGetRankReward(const Json& reply) {
    DisplayUtils::hideLoading();
    const std::string msg = MatchFields::text(reply, "msg");
    if (!msg.empty()) DisplayUtils::showToast(msg);
    if (MatchFields::integer(reply, "statusCode", -1) != 0) return;
    // Marked as claimed before it is closed, because a popup closed without its claim puts its
    // award back in the queue and it would be shown again. A failed claim has returned above,
    // which leaves the popup open.
    if (auto* shown = dynamic_cast<RankShowRewardPanel*>(PanelManager::getInstance().getPanel("RankShowRewardPanel")))
        shown->markClaimed();
    PanelManager::getInstance().closePanel("RankShowRewardPanel");
    checkReward();
}

void RateMatchController::requeueAward(const RateRankGetRewardData& award) {
    // Its id stays known, so a push of the same award still shows once.
    awards_.push_front(award);
}

// --- history ---

void RateMatchController::sendGetHistory(const std::string& gameKey) {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::match_getRankHistory, {{"game", gameKey}});
}

// The parsed rows replace those of the last reply, while the panel gets the raw ones. It opens for
// an empty list too.
void RateMatchController::processHistory(const Json& reply) {
    DisplayUtils::hideLoading();
    history_.clear();
    for (const Json& row : MatchFields::list(reply, "historys")) history_.emplace_back(row);
    openPanel("RateRankRecordPanel", {{"historys", MatchFields::list(reply, "historys")}});
}
