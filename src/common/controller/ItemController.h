#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/TimerHandle.h"

class ItemData;
class ItemMergeData;
class MessageCenter;
class UserData;

// The client's one store of the player's items: every held instance as an ItemData, the
// configuration of every kind met, the merge recipes fetched. It follows the item service's
// replies and pushes, announces each merged record as ITEM_CHANGE + item id, answers the
// queries of the rest of the client, gates the bag, detail and recycle screens until their data
// is in, and carries out merging, recycling, using and phone top-ups. One per director, made by the common start; a
// second construction on it throws "singleton mode". Main thread only.
class ItemController : public Service<ItemController> {
public:
    static constexpr int COINGOLD_ID = 0;
    static constexpr int GOLD_ID = 19;
    static constexpr int RMB_ID = 106;
    static constexpr int VB_ID = 108;
    static constexpr int SCORE_ID = 2623;
    static constexpr int FUKA_ID = 12291;
    static constexpr const char* TIME_ITEM = "timely";
    static constexpr const char* RECHARGE_PHONE = "recharge_phone";
    static constexpr const char* ITEM_CHANGE = "CMN_EVT_ITEM_CHANGE_";
    // Followed by the class name of an open bag screen ("BagPanel", "BagPlusPanel",
    // "MergeListPanel"): that screen lists its items again.
    static constexpr const char* BAG_REFRESH = "CMN_EVT_BAG_REFRESH_";
    static constexpr int MAX_PHONES = 5;
    // A screen gated on replies waits this long (engine time) for them, then gives up with the
    // toast, so that one unanswered request does not leave its button dead.
    static constexpr float WAIT_SECONDS = 10.f;
    static constexpr const char* WAIT_FAILED_TEXT = "网络不给力，请稍后再试";
    static const std::vector<int> FIXED_CONFIG_IDS;

    // Gets {itemConfList: [configurations]}.
    using ConfigCallback = std::function<void(const Json& answer)>;

    ItemController();
    ~ItemController();
    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    // Files the reply and push handlers under the handler group "common".
    static void registerHandlers(MessageCenter& center);

    // Synchronisation and configuration.
    void processFirstLogin();
    void sendItemList();
    void updateItemList(const Json& reply);
    void getItemConfig(const std::vector<int>& ids, ItemData* mergeTarget = nullptr, ConfigCallback callback = {});
    void processItemConfig(const Json& reply, const std::string& requestId);
    void getItemConfigWithCallBack(const std::vector<int>& itemIds, ConfigCallback callback);
    void sendMergeList(ItemData& item);
    void processMergeList(const Json& reply);

    // Queries.
    ItemData* getItemData(int itemId) const;
    int64_t getItemCount(int itemId) const;
    int64_t getGold() const { return getItemCount(GOLD_ID); }
    int64_t getMemScore() const { return getItemCount(SCORE_ID); }
    const Json* getItemConfigByID(int itemId) const;
    std::unique_ptr<ItemData> getItemDataByInfo(const Json& amount) const;
    std::vector<ItemData*> getItemList() const;
    bool checkHasAttiredItemById(int64_t attiredId) const;
    Json sortItemList(const Json& items, const Json& configs = nullptr) const;
    // Ids whose configuration waits for the next configuration request.
    const std::vector<int>& getPendingItemIds() const { return pendingIds_; }
    // Configuration callbacks still waiting for their reply.
    size_t getWaitingCallbackCount() const { return callbacks_.size(); }

    // Screens and their gates.
    void openBagPanel();
    // `showReal`: the detail shows the instance's own amount, as an instance tile does.
    void openItemDetail(ItemData* item, bool showReal = false);
    void openItemPlusPanel(ItemData* item);
    void openMergeList(ItemData* item);
    void openMergePanel(const ItemMergeData* recipe);
    void openRecyclePanel(ItemData* item);
    void updateBagPanel();
    void checkViewOpen();

    // Acting on items.
    void mergeItem(const ItemMergeData* recipe, double times);
    bool checkMergeEnough(const ItemMergeData* recipe, int64_t times = 1) const;
    void recycleItem(ItemData* item, double units);
    void useItem(ItemData* item, const Json& options = nullptr);
    const std::vector<std::string>& getRechargePhones();
    bool hasPhone(const std::string& phone);
    void saveRechargePhones(const std::string& phone);
    void getMsgCode(const std::string& phone, const std::string& code, int itemId, int64_t units);
    void recharge(const std::string& phone, const std::optional<std::string>& code, int itemId, int64_t units);
    void processMergeItem(const Json& reply);
    void processRecycleItem(const Json& reply);
    void processRecharge(const Json& reply);

    // Forgets everything held (a fresh store).
    void clear();

private:
    struct Recipe;
    enum Wait { BAG_WAIT, DETAIL_WAIT, RECYCLE_WAIT, WAIT_COUNT };
    // Starts (again) the wait's clock; its end clears the wait's flag and shows the toast.
    void startWait(Wait wait);
    void endWait(Wait wait);
    bool& waitFlag(Wait wait);
    // The instance ids a list holds, sorted; a record's own id, when it names one.
    using InstanceIds = std::vector<int64_t>;
    void mergeRecord(int itemId, const Json& record, std::optional<int64_t> instance, const InstanceIds& present);
    void mergeOtherInstance(ItemData& primary, const Json& record, std::optional<int64_t> instance,
                            const InstanceIds& present);
    void indexAttireItem(ItemData& item);
    void addPending(int itemId);
    void applyConfig(const Json& config);
    void sendPhoneRecharge(const std::string& phone, const std::string& code, int itemId, int64_t units);
    void writePhones();

    std::map<int, std::unique_ptr<ItemData>> bag_;
    std::vector<ItemData*> bagOrder_;
    std::map<int, Json> configs_;
    std::map<int64_t, std::unique_ptr<ItemMergeData>> recipes_;
    std::vector<int> pendingIds_;
    std::map<std::string, ConfigCallback> callbacks_;
    std::map<int64_t, std::set<int>> attireItems_;
    bool configLoaded_ = false;
    bool bagWaiting_ = false;
    bool detailWaiting_ = false;
    ItemData* detailItem_ = nullptr;
    bool detailShowReal_ = false;
    bool recycleWaiting_ = false;
    ItemData* recycleItem_ = nullptr;
    eng::TimerHandle waitTimers_[WAIT_COUNT];
    std::vector<std::string> phones_;
};
