#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/core/ActionHandle.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZSettlementData.h"
#include "phz/rules/model/Decision.h"
#include "phz/rules/model/EatCardSearch.h"

namespace phz {

// The round engine of the table: takes the room pushes the push queue hands it, keeps the room
// and player records up to date and tells the table views what happened through the game
// events. One instance for the run, in the game namespace. Main thread only.
class PHZGameController {
public:
    using ReadyCallback = std::function<void()>;
    static constexpr const char* TAG = "PHZGameController";
    static constexpr int SCENE_ENTRY_ATTEMPTS = 3;

    PHZGameController();
    ~PHZGameController();
    PHZGameController(const PHZGameController&) = delete;
    PHZGameController& operator=(const PHZGameController&) = delete;

    void init();

    PHZGameData& getGameData() { return gameData_; }
    const PHZGameData& getGameData() const { return gameData_; }
    double getTimeScale() const;
    // The last "room.finish" push, kept whole.
    const Json& getSettlementData() const { return settlementData_; }

    // Room entry, comeback and seats.
    void onRoomInit(const Json& push);
    void onComeback(const Json& event);
    void onSitDown(const Json& push);
    void processLastFixedDecisions(const Json& record);

    void enterGameScene(ReadyCallback ready);
    void onSendCardComplete();
    void onDangDiComplete();
    void openBackLobbyAlert();
    void enterLobby();
    void resetGame();

    // The decision flow: "room.observe" offers decisions, "room.make" shows the made ones.
    void onPlayerObserve(const Json& push);
    void onPlayerDecisionData(const Json& push);
    void processShowDecisions(const std::vector<Decision>& decisions);
    void processDecisions(const std::vector<Decision>& decisions);
    void onDoAction(const Decision& decision, bool isLast);
    void onCutDown(const Json& data);

    // Requests of the own hand and the choice bar. Each sends `room_make` only for a decision
    // offered in the current observe whose time has not run out; otherwise nothing is sent.
    void requirePlayCard(int cardVal);
    void requireEatCard(const std::vector<int>& chosen, const Json& decision);
    bool checkPeng(int cardVal, const Json& decision);
    void requirePeng(int cardVal, const Json& decision);
    void requireHu(const Json& decision);
    void requireGiveUp(const Json& decision);

    std::optional<std::vector<EatOption>> calculatingEatCard(int cardVal);
    static int getShowTypeByAction(int decisionType);
    const std::map<int, Json>& getOfferMap() const { return offerMap_; }
    const std::vector<Json>& getOwnOffers() const { return ownOffers_; }
    std::size_t pendingShowSteps() const { return schShowDecision_.size(); }
    // Made decisions wait to be shown, or what follows them (the own hand and offers) to run.
    bool isShowing() const { return !schShowDecision_.empty() || !afterShown_.empty(); }

    // Trustee, notices and the round end.
    void processPlayerTakeOver(const PHZPlayerData* player);
    void cancelTrusteeship();
    void requireSendEmoji(int id, int type, const std::string& receiver);
    void checkGameResult();
    // The record of the last finished round, shown by the round result overlay.
    const std::shared_ptr<PHZSettlementData>& getSettlementRecord() const { return settlement_; }
    void onSettlementNewMatch(const Json& push);
    void onCancelTrusteeship(const Json& push);
    void onDisconnect(const Json& push);
    void onEmoji(const Json& push);
    void onLocation(const Json& push);
    void cancelShowDecisions();

    // Single decisions shown again after a comeback.
    void onMoCard(const Decision& decision, bool hideAni, bool lowerCount);
    void onDoPlayCard(const Decision& decision, bool hideAni);
    void onDangdiStart(const Decision& decision);
    void onNotifyDiscard(const Decision& decision);
    void onEatCard(const Decision& decision);
    void onPeng(const Decision& decision);
    void onKaiZhao(const Decision& decision);
    void onSaoAction(const Decision& decision);
    void onLongCardsToDesk(const Decision& decision);
    void onChongZhaoAction(const Decision& decision);
    void onActionHu(const Decision& decision, bool isLast);
    void onActionHuCard(const Decision& decision);
    void onDianPaoAction(const Decision& decision);
    void onHuangZhuang();
    void onDangdiEnd(const Decision& decision);
    void onNotifyPlayCard(const Decision& decision);

    // The logged-in user, from which the own seat is found.
    static std::string currentUserId();

private:
    struct SceneEntry {
        ReadyCallback ready;
        bool requested = false;
        int attempts = 0;
    };

    // The room of a push that passed the room test (the push itself when it carries no room),
    // else nullptr; it points into the push.
    const Json* roomOfPush(const Json& push) const;
    bool acceptRoom(const Json& room, const char* what) const;
    void setModeFrom(const Json& room);
    void openModeStart();
    void openModeResult();
    void raiseRoomInitEvents();
    void raiseComebackEvents(const Json& room, bool forceHand);
    void finishComeback(const Json& room, bool forceHand);
    void handCardBoxes();
    void readPlayerEntries(const Json& room, bool fromObserve, bool& offersSeen, std::string& turnGuid);
    void showCutDown(const Json& room, const std::string& turnGuid);
    void scheduleShowStep(const Decision& decision, bool isLast, float delay);
    // Runs `step` `gap` seconds after the last made decision received so far has been shown, or
    // at once when none waits to be shown.
    void afterShown(float gap, std::function<void()> step);
    // The own hand a push's room record gives: the server's hand once the push's made decisions
    // are applied; none when the own entry carries no open hand.
    std::optional<std::vector<int>> ownHandOf(const Json& room) const;
    // What makes the own hand follow a push's own hand once the decisions before it are shown.
    std::function<void()> serverHandOf(const Json& room);
    void followServerHand(const std::vector<int>& cards);
    static float showDelayAdjust(int type);
    static double engineTime();
    // The offered record the request names, when it is still on offer; else nullptr.
    const Json* currentOffer(const Json& decision) const;
    bool offerTimedOut() const;
    void sendMake(const Json& offer, const std::function<void(Decision&)>& change);
    // The known player records of a push's room entries, with each entry.
    template <class Fn>
    void forEachPlayerEntry(const Json& room, Fn&& fn);
    int deskTripleHolding(const PHZPlayerData& player, int card) const;
    void raiseHu(PHZPlayerData* winner, int flyType, int cardId);

    void requestScene();
    void watchSceneEntry();
    void onSceneReady();
    void prepareRunningScene();
    bool isGameSceneRunning() const;

    PHZGameData gameData_;
    std::string winUid_ = "-1";
    int huType_ = -1;
    int flyType_ = -1;
    std::vector<std::vector<int>> huCards_;
    Json settlementExt_ = Json::object();
    Json settlementData_;
    std::shared_ptr<PHZSettlementData> settlement_;
    int playingState_ = 0;
    // Pending show steps by a running number, so that a step can drop its own handle.
    std::map<uint64_t, eng::ActionHandle> schShowDecision_;
    uint64_t nextShowStep_ = 0;
    double lastShowAt_ = 0;  // engine time of the latest scheduled show step
    // Steps that wait for the made decisions to be shown (the own hand and offers of a push).
    std::map<uint64_t, eng::ActionHandle> afterShown_;
    uint64_t observeSerial_ = 0;  // the latest observe push; an older one's offers are stale
    uint64_t handSerial_ = 0;     // the latest push giving the own hand
    std::map<int, Json> offerMap_;
    std::vector<Json> ownOffers_;
    std::optional<int64_t> ownDeadline_;  // seconds of server time; absent without a limit
    int huCardVal_ = 0;

    std::optional<SceneEntry> entry_;
    std::optional<eng::ActionHandle> entryWatch_;
};

}  // namespace phz
