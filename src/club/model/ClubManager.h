#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

class Club;

// The one holder of the player's club data: the clubs (owned and joined, in the server's
// order), the club settings, the proxy standing, the private-room template tabs and the
// client-data cache; the default club and floor live in the device's key-value store.
// Changes to a club are found by id and forwarded to the `Club`, which dispatches the events;
// the manager dispatches the club-list events itself. One per director; main thread only.
class ClubManager : public Service<ClubManager> {
public:
    static constexpr const char* DEFAULT_CLUB_ID_KEY = "club_default_club_id";
    static constexpr const char* DEFAULT_PLAY_WAY_ID_KEY = "club_default_play_way_id";

    ClubManager();

    void reset();
    void initSetting(const Json& setting);
    void initClubList(const Json& briefs);
    void uninitClubList();
    void initProxy(const Json& proxy);
    void uninitProxy();
    bool isInit() const;
    bool isInitClubList() const { return initClubList_; }
    bool isInitProxy() const { return initProxy_; }

    const Json& getSetting() const { return setting_; }
    // None (null) while a new answer is awaited.
    const Json& getProxy() const { return proxy_; }
    Json& privateTemplates() { return privateTemplates_; }
    Json& clientData() { return clientData_; }
    const std::vector<std::shared_ptr<Club>>& getClubs() const { return clubs_; }

    // --- clubs ---
    void addClub(const Json& brief, std::optional<int> index = std::nullopt);
    void updateClubList(const Json& briefs);
    void deleteClub(const Json& clubId);
    // (one-based position, club), or nullopt.
    std::optional<std::pair<int, std::shared_ptr<Club>>> findClubWithClubId(const Json& clubId) const;
    std::shared_ptr<Club> findClub(const Json& clubId) const;
    int getAllClubCount() const { return static_cast<int>(clubs_.size()); }
    int getJoinedClubCount() const;
    int getCreatedClubCount() const;
    std::vector<std::shared_ptr<Club>> getCreatedClubs(std::optional<int> operationMode = std::nullopt) const;
    bool isCanJoinClub() const;
    bool isCanCreateClub() const;
    bool isOnlyMonthCardMode() const;
    bool isOnlyCostMode() const;
    bool isAllMode() const;
    std::string getGameName(const std::string& game) const;
    static Json getTemplateIds(const Json& tabs);
    Json getAllPrivateTemplateIds() const { return getTemplateIds(privateTemplates_); }

    // --- defaults ---
    std::optional<int64_t> getDefaultClubId() const;
    void setDefaultClubId(const Json& clubId);
    std::shared_ptr<Club> getDefaultClub() const;
    std::optional<std::string> getDefaultPlayWayId() const;
    void setDefaultPlayWayId(const std::optional<std::string>& playWayId = std::nullopt);
    // (default club, its default floor (a copy)); the floor is null without one.
    std::pair<std::shared_ptr<Club>, Json> getDefaultClubAndPlayWay();
    std::pair<std::shared_ptr<Club>, std::optional<std::string>> getDefaultClubAndPlayWayId();

    // --- forwarding to the club of `clubId`; nothing when it is not held ---
    void addPrivilege(const Json& clubId, const Json& privilege);
    void deletePrivilege(const Json& clubId, const Json& privilege);
    void updatePrivilege(const Json& clubId, const Json& privilege);
    void addPlayWay(const Json& clubId, const Json& playWay, std::optional<int> index = std::nullopt);
    void deletePlayWay(const Json& clubId, const Json& playWayId);
    void updatePlayWay(const Json& clubId, const Json& playWayId, const Json& fields);
    void syncNotice(const Json& clubId, bool flag, const std::string& notice);
    void addCustomConfig(const Json& clubId, const Json& playWayId, const Json& customConfig,
                         std::optional<int> index = std::nullopt);
    void deleteCustomConfig(const Json& clubId, const Json& playWayId, const Json& configId);
    void updateCustomConfig(const Json& clubId, const Json& playWayId, const Json& customConfig);
    void addDeskInfo(const Json& clubId, const Json& playWayId, const Json& deskInfo,
                     std::optional<int> index = std::nullopt);
    void addDeskInfos(const Json& clubId, const Json& playWayId, const Json& deskInfos);
    void deleteDeskInfo(const Json& clubId, const Json& playWayId, const Json& code);
    void updateDeskInfo(const Json& clubId, const Json& playWayId, const Json& deskInfo);
    void cleanDeskInfos(const Json& clubId, const Json& playWayId);
    void swapDeskInfo(const Json& clubId, const Json& playWayId, int now, int before, const Json& deskInfo);
    // The club's desk list (a copy), or an empty list.
    Json findDeskInfos(const Json& clubId, const Json& playWayId) const;
    void dispatchGetDeskInfosWithLocal(const Json& clubId, const Json& playWayId);

private:
    void dispatchListEvent(const char* name, const std::shared_ptr<Club>& club, int index);
    std::optional<std::string> userCodeText() const;
    std::vector<int64_t> operationModes() const;
    template <class F>
    void withClub(const Json& clubId, F&& f) {
        if (const auto club = findClub(clubId)) f(*club);
    }

    std::vector<std::shared_ptr<Club>> clubs_;
    Json setting_;
    Json proxy_;
    Json privateTemplates_;
    Json clientData_;
    bool initSetting_ = false;
    bool initClubList_ = false;
    bool initProxy_ = false;
};
