#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// One club the player belongs to: the server's club record, kept in step by requests and
// pushes. Every change goes through an operation here, which changes the record in place and
// then dispatches its club events; payloads name the club by its live token (`club`) and carry
// copies of the rule set, desk or privilege concerned and of the floor's own fields (its lists
// are read from the club). Positions are one-based.
// Built only through `create`, held by ClubManager. Main thread only.
class Club : public std::enable_shared_from_this<Club> {
public:
    // Makes the director's record of the month-card hints by club (the club start does).
    static void createHints(eng::Director& director);
    // Builds the club and merges the record into it, which already dispatches UPDATE_CLUB
    // for a record with fields.
    static std::shared_ptr<Club> create(Json record);
    // Forgets the expiry hints of every club.
    static void reset();

    Club(const Club&) = delete;
    Club& operator=(const Club&) = delete;

    // The token that event payloads carry for this club.
    int64_t ref() const { return ref_; }
    const Json& root() const { return root_; }
    Json get(const std::string& key, Json defaultValue = nullptr) const;
    // `clubId` as a number; -1 when absent or not a whole number.
    int64_t clubId() const;

    void updateRoot(const Json& record);
    // Rebuilds `clientTemplates` (and the club channel of the rule-template store) from the
    // given {tabs, templates}, or from `createConfigs` without them.
    void convertCreateConfigs(const Json& templates = nullptr);

    // --- floors ---
    const Json* findPlayWayWithPlayWayId(const Json& playWayId) const;
    std::optional<std::string> getDefaultPlayWayId() const;
    const Json* getDefaultPlayWay() const;
    bool hasPlayWay(const Json& playWayId) const;
    void syncNotice(bool flag, const std::string& notice);
    void addPlayWay(const Json& playWay, std::optional<int> index = std::nullopt);
    void deletePlayWay(const Json& playWayId);
    void updatePlayWay(const Json& playWayId, const Json& fields);

    // --- rule sets ---
    bool hasCustomConfig(const Json& playWayId, const Json& configId) const;
    void addCustomConfig(const Json& playWayId, const Json& customConfig, std::optional<int> index = std::nullopt);
    void deleteCustomConfig(const Json& playWayId, const Json& configId);
    void updateCustomConfig(const Json& playWayId, const Json& customConfig);

    // --- desks ---
    bool hasDeskInfo(const Json& playWayId, const Json& code) const;
    void addDeskInfo(const Json& playWayId, const Json& deskInfo, std::optional<int> index = std::nullopt);
    void addDeskInfos(const Json& playWayId, const Json& deskInfos);
    void deleteDeskInfo(const Json& playWayId, const Json& code);
    void updateDeskInfo(const Json& playWayId, const Json& deskInfo);
    // The server moved `deskInfo` from position `before` to `now`.
    void swapDeskInfo(const Json& playWayId, int now, int before, const Json& deskInfo);
    // The floor's desk list itself; nullptr when no floor has that id.
    const Json* findDeskInfos(const Json& playWayId) const;
    void cleanDeskInfos(const Json& playWayId);

    // --- the player's privileges ---
    void addPrivilege(const Json& privilege);
    void deletePrivilege(const Json& privilege);
    void updatePrivilege(const Json& privilege);

    // --- standing and mode ---
    bool isOwner() const;
    bool isAdmin() const;
    bool isPartner() const;
    bool hasPartnerPrivilege() const;
    bool isCostMode() const;
    bool isMonthCardMode() const;
    bool isMonthCardExpire() const;
    int isCanEnter() const;
    bool getIsExpireHint() const;
    void setIsExpireHint(bool flag);

private:
    explicit Club(Json record) : root_(std::move(record)) {}

    Json* playWayOf(const Json& playWayId);
    Json& listOf(Json& floor, const char* key);
    bool hasPrivilegeLevel(int level) const;
    void computeExpireHint();
    Json payload() const;
    Json floorPayload(const Json& floor) const;
    void dispatch(const char* name, const Json& data);
    void dispatchPair(const char* name, const char* listName, const Json& data);
    // Inserts at the one-based position (appends without one); false when beyond the end + 1.
    static bool insertAt(Json& list, const Json& entry, std::optional<int> index);
    static int findIndex(const Json& list, const char* key, const Json& value);

    Json root_;
    int64_t ref_ = 0;
};
