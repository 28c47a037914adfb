#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/views/result/ScoreLines.h"

namespace phz {

// The result of one gold-table game, built from the room of the final "room.finish" push for
// the viewing player: who won, the viewer's gold and rating changes, and every player's cards,
// score and aligned scoring lines, with the order and view ids of the result's player list.
// The embedded JSON texts are outside input: one that does not decode is left out with a log
// line, and a player entry the room does not seat is skipped. Never changed after construction.
class PHZRateResultData {
public:
    struct Result {
        const PHZPlayerData* player = nullptr;
        Json handCards = Json::array();
        Json deskCards = Json::array();
        Json handCardHuCounts = Json::array();
        Json deskCardHuCounts = Json::array();
        int huCard = 0;
        double finalScore = 0;
        std::vector<std::string> mingtangs;
    };

    // `push`: the push or its room record.
    PHZRateResultData(const Json& push, std::string ownGuid, int flyType);

    bool getIsWin() const { return isWin_; }
    const std::string& getMyGUid() const { return ownGuid_; }
    int getPlayerNum() const { return static_cast<int>(players_.size()); }
    int getFlyType() const { return flyType_; }
    const std::vector<std::string>& getListSeq() const { return listSeq_; }

    const PHZPlayerData* getPlayerDataByGUid(const std::string& guid) const;
    double getFinalscoreByGUid(const std::string& guid) const;
    Json getHandsByGUid(const std::string& guid) const;
    Json getDesksByGUid(const std::string& guid) const;
    Json getHandCardScoresByGUid(const std::string& guid) const;
    Json getDeskCardScoresByGUid(const std::string& guid) const;
    int getHuCardByGUid(const std::string& guid) const;
    std::vector<std::string> getMingtangsByGUid(const std::string& guid) const;
    const std::map<std::string, Result>& getResultData() const { return results_; }

    // The viewing player's gold result; none without one.
    const Json* getRateInfos() const;
    double getGoldChange() const;
    double getChangeAbilityScore() const;
    bool getNoAbilityScore() const;
    bool getIsGoldFengDing() const;

    Json getRateRoomInfo() const;
    Json getSeats() const;
    std::string getRoomName() const;

    // The scoring lines of one settle info, in their order, before alignment.
    static std::vector<ScoreLine> scoreLinesOf(const Json& settleInfo);

private:
    void readPlayers();
    void readGoldResults();
    void readResults();
    const Result* resultOf(const std::string& guid) const;

    Json room_;
    std::string ownGuid_;
    int flyType_ = -1;
    std::vector<std::unique_ptr<PHZPlayerData>> players_;
    std::map<std::string, const PHZPlayerData*> byGuid_;
    std::vector<std::string> listSeq_;
    std::map<std::string, Json> goldResults_;
    std::map<std::string, Result> results_;
    bool isWin_ = false;
};

}  // namespace phz
