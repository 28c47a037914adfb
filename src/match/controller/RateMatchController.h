#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/rate/RateRankData.h"
#include "match/model/rate/RateRankGetRewardData.h"
#include "match/model/rate/RateRecordData.h"

namespace eng {
class Director;
}

// The rated (gold) match of one game: loads it, opens the rated lobby over the gold lobby, checks
// the player's coins against a room's range before asking for a table (offering relief or another
// room when they do not fit), keeps the day and total leader boards for 60 s, queues the pushed
// rank awards and shows them one at a time outside the game, and drives the board's red dot.
// The screens are panels under "match.views.panel.rate.", asked for by module path with their
// arguments; a callback among them travels as an EventCallbacks token. One per director (a
// second refuses with "singleton mode"), main thread only.
class RateMatchController : public Service<RateMatchController> {
public:
    static constexpr const char* PANEL_ROOT = "match.views.panel.rate.";
    static constexpr const char* RED_KEY = "RATE_MATCH_RANK_RED_KEY";
    static constexpr int64_t BOARD_CACHE_SECONDS = 60;
    static constexpr const char* FRESH_BOARD_TEXT = "当前数据已是最新的了";

    explicit RateMatchController(eng::Director& director);

    // The help page of a game's rated match on the game-rule web host; nothing for another game.
    static std::optional<std::string> HelpUrl(const std::string& gameKey);

    // Entry points of the match events.
    void requestEnterRate(int gameId, bool enter);
    void openRateRankPanel(std::optional<int> gameId = std::nullopt);
    void openRateMatchRulePanel(const Json& rateRoomInfo);
    void openRateMatchStartPanel(const Json& callbackToken);
    void openRateMatchSignUpCostPanel(const Json& payload);
    void requestBackGame(const Json& rateRoomInfo, std::function<void()> callback = {});
    void reqeustAgainGame(const Json& rateRoomInfo);
    // Enters the first room of the wanted base scores, in their order, whose range holds the coins.
    void enterGameRoom(const std::vector<int>& rates, int gameId);
    // The activity jumps: the rated room of that base score in the gold lobby's game, or the
    // quick start in the default room.
    void jumpRateMatchRoom(int baseScore, bool quick);

    // Used by the screens.
    void enterRateGame(const RateMatchRoomData* room, bool quick);
    void requestEnterRank(std::optional<std::string> gameKey = std::nullopt, int rankType = 1, bool manual = false);
    void sendGetHistory(const std::string& gameKey);
    void openRewardInfoPanel(const RateRankData& board);
    void sendGetRankReward(const RateRankGetRewardData& award);
    // An award popup closed without its claim: the award is first in the queue again.
    void requeueAward(const RateRankGetRewardData& award);

    // Handlers of the group "match".
    void processRateRankData(const Json& reply);
    void processRateRankReward(const Json& push);
    void processGetRankReward(const Json& reply);
    void processHistory(const Json& reply);

    RateMatchData* getCurrentMatch() const { return match_.get(); }
    int getCurrentGameId() const { return gameId_; }
    const RateRankData* getCurrentBoard() const { return board_.get(); }
    const std::vector<RateRecordData>& getHistory() const { return history_; }
    std::size_t queuedAwards() const { return awards_.size(); }
    // Whether that game's leader board was not opened today (by the phone's clock).
    bool showRankRed(int gameId) const;

private:
    void sendGetMatchInfo(std::optional<std::string> gameKey, std::optional<std::string> matchId,
                          std::function<void(const Json&)> callback = {});
    void onMatchInfo(const Json& reply);
    void dispatchOnline();
    void checkOpenView();
    void openRateLobbyPanel();
    void showRateLobby();
    void openGetCoinPanel(const RateMatchRoomData& room);
    void openRateRecommandPanel(const std::string& roomId, const RateMatchRoomData* other, bool isToUpRoom);
    void openRateMatchingPanel();
    void checkReward();
    void showBoard(std::shared_ptr<RateRankData> board);
    void openPanel(const std::string& name, const Json& args) const;
    void searchRates(const std::vector<int>& rates);
    std::string currentGameKey() const;
    static int64_t coins();

    eng::Director& director_;
    std::unique_ptr<RateMatchData> match_;
    int gameId_;
    bool openLobby_ = false;
    bool againGame_ = false;
    Json againRoom_;
    bool openBoard_ = false;
    std::shared_ptr<RateRankData> board_;
    std::map<std::string, std::shared_ptr<RateRankData>> boards_;
    std::function<void()> backCallback_;
    std::deque<RateRankGetRewardData> awards_;
    std::set<std::string> queuedAwardIds_;
    std::vector<RateRecordData> history_;
};
