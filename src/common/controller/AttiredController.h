#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

class AttiredData;
class MessageCenter;

// The player's cosmetics: the attire configuration, the player's records of each cosmetic,
// what is worn now (an avatar, a frame and one table cloth per table type) and the static
// model records. After every login it fetches the configuration and then the player's attire;
// it sends the wear, cancel and use-item requests and applies the attire pushes. One per director, made by the common
// start; a second construction on it throws "singleton mode". Main thread only.
class AttiredController : public Service<AttiredController> {
public:
    static constexpr int64_t WECHAT_ATTIRED_ID = -999;
    static constexpr int64_t NO_FRAME_ATTIRED_ID = -998;
    using DataPtr = std::shared_ptr<AttiredData>;

    AttiredController();
    ~AttiredController();
    AttiredController(const AttiredController&) = delete;
    AttiredController& operator=(const AttiredController&) = delete;

    // Files the reply and push handlers under "common" and the event listeners under the
    // class name.
    static void registerHandlers(MessageCenter& center);
    static void registerListeners();

    void sendGetAttriedConfig();
    void sendGetAttried();
    void changeUserAttired(int64_t attiredId, bool afterItemUse = false);
    void cancelUse();
    void useAttriedItem(int itemId, int64_t count, const Json& request);
    void processDefaultDesk(int tableType);

    void processAttriedConfigData(const Json& reply);
    void processGetAtrriedData(const Json& reply);
    void processChangeUseAttried(const Json& reply, const std::string& requestId);
    void processCancel(const Json& reply);
    void processUseAttriedItem(const Json& reply, const std::string& requestId);
    void processFlushAttired(const Json& push);

    const Json* getAttiredConfig(const std::string& attiredId) const;
    AttiredData* getAttiredData(const std::string& attiredId) const;
    AttiredData* getAttiredData(int64_t attiredId) const { return getAttiredData(std::to_string(attiredId)); }
    const Json* getAttiredResLib(const std::string& attiredId) const;
    std::vector<AttiredData*> getAttiredDataList(int type, std::optional<int> tableType = std::nullopt,
                                                 bool ownedOnly = false) const;
    AttiredData* getUsingAttiredDataByType(int type, std::optional<int> tableType = std::nullopt) const;
    std::optional<int64_t> getUsingAttiredIdByType(int type, std::optional<int> tableType = std::nullopt) const;
    std::optional<int64_t> getUsingDeskByTableType(int tableType) const;
    std::optional<int64_t> getDefaultDesk(int tableType) const;
    bool checkIsForever(int64_t attiredId) const;
    bool checkIsOwner(int64_t attiredId) const;
    void goToBuyAttried(const AttiredData& data) const;
    void openDeskDetailPanel(const AttiredData& data) const;
    // Request ids of wear and use-item requests still waiting for their reply.
    size_t getWaitingRequestCount() const { return pendingWear_.size() + pendingUse_.size(); }

    // Replaces the model map (a map keyed by the attire id as text) and the default cloths.
    void setAttiredResLib(const Json& library);
    // Forgets everything held; the model map is read again.
    void clear();

private:
    void loadModels();
    void addClientData();
    void enter(const DataPtr& data);
    // Applies one user record; returns its entry when the record marks it worn.
    DataPtr applyRecord(const Json& record);
    void flushOne(const Json& record);
    void raiseDesk(int tableType, const DataPtr& data) const;

    std::map<std::string, std::shared_ptr<Json>> configs_;
    std::vector<DataPtr> list_;
    std::map<std::string, DataPtr> records_;
    Json models_ = Json::object();
    bool modelsLoaded_ = false;
    std::map<int, int64_t> defaultDesks_;
    DataPtr usingHeadData_;
    DataPtr usingHeadFrameData_;
    std::map<int, DataPtr> usingDeskData_;
    std::map<std::string, DataPtr> pendingWear_;
    std::map<std::string, Json> pendingUse_;
    bool toastOnWear_ = false;
};
