#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/Json.h"

namespace phz {

// One finished round as the "room.finish" push tells it: the server embeds the settlement, the
// next round's timing and the gold results as JSON texts, which are decoded once here. The
// texts are outside input: one that does not decode, or a settlement without its player list,
// leaves the record empty (no players, no timing) with a log line instead of failing the push.
// Never changed by later pushes; the next round gets a new record.
class PHZSettlementData {
public:
    // `room`: the room record of the push; `scoreRange`: the room's score-limit bounds.
    PHZSettlementData(const Json& room, const Json& scoreRange);

    // False when the settlement text was unusable and the record is empty.
    bool isValid() const { return valid_; }

    void setWinGUid(std::string guid) { winGuid_ = std::move(guid); }
    const std::optional<std::string>& getWinGUid() const { return winGuid_; }
    void setIsHuangZhuang(bool on) { huangZhuang_ = on; }
    bool getIsHuangZhuang() const { return huangZhuang_; }
    void setFlyType(int type) { flyType_ = type; }
    int getFlyType() const { return flyType_; }

    int getHuCardVal() const { return huCard_; }
    const Json& getAgentInfos() const { return agents_; }
    const Json& getFanXingInfo() const { return fanXing_; }
    const Json& getDiCardInfo() const { return diCards_; }
    const Json* getCardsInfoByUid(const std::string& guid) const;
    const Json* getSettleInfoByUid(const std::string& guid) const;
    bool getScoreLimitByUid(const std::string& guid) const;
    bool getGoldLimitByUid(const std::string& guid) const;

    // Whole seconds of server time until the next round starts, and until its ready window
    // closes; 0 without timing. Recomputed at every call, so they count down.
    int64_t getNextTime() const;
    int64_t getReadyTime() const;
    bool isGameEnd() const;

private:
    void readAgents(const Json& scoreRange);
    void readGoldResults();

    Json room_;
    std::optional<Json> roomInfo_;
    Json agents_ = Json::array();
    Json fanXing_;
    Json diCards_ = Json::array();
    std::map<std::string, Json> cardsInfo_;
    std::map<std::string, Json> settleInfo_;
    std::map<std::string, bool> scoreLimit_;
    std::map<std::string, bool> goldLimit_;
    std::optional<std::string> winGuid_;
    bool huangZhuang_ = false;
    int flyType_ = -1;
    int huCard_ = -1;
    bool valid_ = false;
};

}  // namespace phz
