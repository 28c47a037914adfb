#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/rules/model/PHZCardSetData.h"

namespace phz {

// One seated player: the server's player record, kept and updated in place, its seat and view,
// its flags and its cards.
class PHZPlayerData {
public:
    explicit PHZPlayerData(const Json& record);

    // Takes the record, lets the hand follow the server's cards and rebuilds the desk from the
    // made decisions when the record lists any.
    void init(const Json& record);

    const Json& getServerData() const { return serverData_; }
    // The guid as text; empty without a record.
    std::string getGUid() const;
    Json getCode() const;
    std::string getNickName() const;
    std::string getAvater() const;
    Json getAvatarFrame() const;
    int getSex() const;
    int getLevel() const;
    int64_t getScore() const;
    int64_t getGoldCoin() const { return getScore(); }
    void setScore(int64_t score);
    int64_t getChangeScore() const;
    Json getRank() const;
    void setRank(Json rank);
    Json getLocation() const;
    void setLocation(Json location);
    std::string getLocationFormat() const;
    bool isTokenOver() const;
    void updateTokenOver(bool on);
    bool getIsOffLine() const;
    void setIsOffLine(bool on);

    std::optional<int> getViewId() const { return viewId_; }
    void setViewId(std::optional<int> viewId) { viewId_ = viewId; }
    int getAgentId() const { return agentId_; }
    void setAgendId(int seat) { agentId_ = seat; }
    bool getIsSelf() const { return isSelf_; }
    void setIsSelf(bool on) { isSelf_ = on; }
    bool getIsDealer() const { return isDealer_; }
    void setIsDealer(bool on) { isDealer_ = on; }
    bool getIsOwner() const { return isOwner_; }
    void setIsOwner(bool on) { isOwner_ = on; }

    PHZCardSetData* getCardSetData() { return cards_.get(); }
    const PHZCardSetData* getCardSetData() const { return cards_.get(); }
    void setCardSetCards(std::vector<int> cards);

private:
    void rebuildDesk(const Json& decisions);
    const Json* field(const char* key) const;

    Json serverData_;
    std::optional<int> viewId_;
    bool isSelf_ = false;
    bool isDealer_ = false;
    std::unique_ptr<PHZCardSetData> cards_;
    int agentId_ = -1;
    bool isOwner_ = false;
};

// A user id of the room protocol as text, read as every id of a record is (Record::asId).
std::string guidText(const Json& value);
// The card values of a list; entries that are not numbers are left out.
std::vector<int> cardValues(const Json* list);

}  // namespace phz
