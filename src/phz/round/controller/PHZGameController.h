#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZSettlementData.h"
#include "phz/rules/model/Decision.h"
#include "phz/rules/model/EatCardSearch.h"

namespace phz {

class PHZDecisionActions;
class PHZDecisionFlow;
class PHZDecisionShow;
class PHZRoomEntry;
class PHZRoundEnd;
class PHZRoundRequests;
class PHZSceneEntry;
class PHZSeatPushes;

// The round engine of the table: takes the room pushes the push queue hands it, keeps the room
// and player records up to date and tells the table views what happened through the game
// events. One instance for the run, in the game namespace. Main thread only.
//
// It owns the room and player records and one section for each of its jobs, to which its methods
// hand the work: the made decisions, their staggered showing, the decision flow with the own
// offers, the own requests, the seats' pushes, the table scene, the round's end and the room
// entry. The sections are made in that order, each after the sections it is given, and destroyed in
// reverse.
class PHZGameController {
public:
    using ReadyCallback = std::function<void()>;
    static constexpr const char* TAG = RoundKit::TAG;

    PHZGameController();
    ~PHZGameController();
    PHZGameController(const PHZGameController&) = delete;
    PHZGameController& operator=(const PHZGameController&) = delete;

    PHZGameData& getGameData() { return gameData_; }
    const PHZGameData& getGameData() const { return gameData_; }
    double getTimeScale() const;
    // The last "room.finish" push, kept whole.
    const Json& getSettlementData() const;

    // Room entry, comeback and seats.
    void onRoomInit(const Json& push);
    void onComeback(const Json& event);
    void onSitDown(const Json& push);
    void processLastFixedDecisions(const Json& record);

    void enterGameScene(ReadyCallback ready);
    // The scene manager's word that the table scene asked for is up.
    void onSceneReady();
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
    const std::map<int, Json>& getOfferMap() const;
    const std::vector<Json>& getOwnOffers() const;
    std::size_t pendingShowSteps() const;
    // Made decisions wait to be shown, or what follows them (the own hand and offers) to run.
    bool isShowing() const;

    // Trustee, notices and the round end.
    void processPlayerTakeOver(const PHZPlayerData* player);
    void cancelTrusteeship();
    void requireSendEmoji(int id, int type, const std::string& receiver);
    void checkGameResult();
    // The record of the last finished round, shown by the round result overlay.
    const std::shared_ptr<PHZSettlementData>& getSettlementRecord() const;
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
    PHZGameData gameData_;
    // In the order they are made.
    std::unique_ptr<PHZDecisionActions> actions_;
    std::unique_ptr<PHZDecisionShow> show_;
    std::unique_ptr<PHZDecisionFlow> flow_;
    std::unique_ptr<PHZRoundRequests> requests_;
    std::unique_ptr<PHZSeatPushes> seats_;
    std::unique_ptr<PHZSceneEntry> scene_;
    std::unique_ptr<PHZRoundEnd> end_;
    std::unique_ptr<PHZRoomEntry> entry_;
};

}  // namespace phz
