#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "phz/round/model/PHZPlayerData.h"

namespace phz {

// One player's line of a private room's final result: an entry of the room's final score list
// with the table's player record and the room's base score beside it.
class PHZSirenResultItemData {
public:
    PHZSirenResultItemData(Json entry, std::shared_ptr<const PHZPlayerData> playerInfo, double baseScore);

    const PHZPlayerData* getPlayerInfo() const { return playerInfo_.get(); }
    // The final score over the whole room, in points (base-score units times the base score).
    double getScore() const;
    int getPingHu() const { return count("pingHu"); }
    int getZiMo() const { return count("ziMo"); }
    int getDianPao() const { return count("dianPao"); }
    int getChongtun() const { return count("chongTun"); }
    int getDao() const { return count("dao"); }
    // A count as the score record holds it; none when the record lacks the field.
    std::optional<int> countOf(const char* key) const;
    // {name, counts} entries; an empty list when the entry has none.
    Json getMingTangs() const;
    std::string getGUid() const;
    void setDissmis(bool on) { isDissmis_ = on; }
    bool getDissmis() const { return isDissmis_; }

private:
    int count(const char* key) const;

    Json entry_;
    std::shared_ptr<const PHZPlayerData> playerInfo_;
    double baseScore_ = 1;
    bool isDissmis_ = false;
};

}  // namespace phz
