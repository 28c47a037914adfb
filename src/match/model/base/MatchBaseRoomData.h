#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "match/model/base/MatchAwardData.h"
#include "match/model/base/MatchFeeData.h"

// One room of a match over its server record: its place in the match's list (from 1), and its
// fees and awards in server order, also grouped by kind. Rated and timed rooms derive from it.
// A room of a match reads the match's record in place (`record` points into it and keeps it
// alive), and so do its fees and awards: building a match copies none of its rooms.
class MatchBaseRoomData {
public:
    MatchBaseRoomData(std::shared_ptr<const Json> record, int index = 1);
    // A room record of its own.
    explicit MatchBaseRoomData(Json record, int index = 1);
    virtual ~MatchBaseRoomData() = default;
    MatchBaseRoomData(const MatchBaseRoomData&) = delete;
    MatchBaseRoomData& operator=(const MatchBaseRoomData&) = delete;

    // Rebuild the fees or awards from a server list; a missing list counts as empty. A list of
    // the room's own record is read in place, any other is kept as a copy.
    void processFees(const Json& list);
    void processAwards(const Json& list);

    // That kind's fees or awards in server order; nullptr when the room has none of it.
    const std::vector<const MatchFeeData*>* getFeeData(int feeType) const;
    const std::vector<const MatchAwardData*>* getAwardData(int awardType) const;
    const std::vector<MatchFeeData>& getFees() const { return fees_; }
    const std::vector<MatchAwardData>& getAwards() const { return awards_; }

    int getIndex() const { return index_; }
    std::string getMatchRoomDataId() const;
    std::string getMatchId() const;
    std::string getName() const;
    std::string getMatchDetail() const;
    // `gameConfig`, or nullptr.
    const Json* getMatchRoomConfig() const;
    int getMatchType() const;
    int getOnlineNum() const;
    std::string getGameGroup() const;
    std::string getRankKey() const;
    const Json& getIcons() const;
    const Json& getServerData() const { return *record_; }

protected:
    const Json& record() const { return *record_; }
    // A part of the record that keeps the whole alive, for a derived room's own records.
    std::shared_ptr<const Json> sharedPart(const Json& part) const {
        return std::shared_ptr<const Json>(record_, &part);
    }

private:
    // The list shared with what keeps it alive: the room's record when it is one of its fields.
    std::shared_ptr<const Json> shareList(const Json& list) const;

    std::shared_ptr<const Json> record_;
    int index_;
    std::vector<MatchFeeData> fees_;
    std::map<int, std::vector<const MatchFeeData*>> feesByType_;
    std::vector<MatchAwardData> awards_;
    std::map<int, std::vector<const MatchAwardData*>> awardsByType_;
};
