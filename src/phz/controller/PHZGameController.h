#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/core/ActionHandle.h"
#include "phz/model/Decision.h"
#include "phz/model/PHZGameData.h"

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

    // The decision flow, trustee, notices and the round end take these pushes; here they pass the
    // room test and reach the records only through the steps built so far.
    void onPlayerObserve(const Json& push);
    void onPlayerDecisionData(const Json& push);
    void onSettlementNewMatch(const Json& push);
    void onCancelTrusteeship(const Json& push);
    void onDisconnect(const Json& push);
    void onEmoji(const Json& push);
    void onLocation(const Json& push);
    void cancelShowDecisions();

    // The player's decisions, sent as "room_make" with the offered decision record.
    void requirePlayCard(int cardVal);

    // Single decisions shown again after a comeback.
    void onMoCard(const Decision& decision, bool hideAni, bool lowerCount);
    void onDoPlayCard(const Decision& decision, bool hideAni);
    void onDangdiStart(const Decision& decision);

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
    void raiseRoomInitEvents();
    void raiseComebackEvents(const Json& room, bool forceHand);
    void finishComeback(const Json& room, bool forceHand);
    void handCardBoxes();
    static Json decisionToSend(const Json& offered);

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
    int playingState_ = 0;
    std::vector<eng::ActionHandle> schShowDecision_;
    std::map<int, Json> offerMap_;
    std::vector<Json> ownOffers_;

    std::optional<SceneEntry> entry_;
    std::optional<eng::ActionHandle> entryWatch_;
};

}  // namespace phz
