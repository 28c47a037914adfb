#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"

namespace eng {
class Director;
}
class ItemMergeData;

// One held instance of an item kind with that kind's configuration (null while it has not
// arrived). The primary instance of a kind owns the kind's further instances; counts, kind
// tests, the end of validity and the validity texts derive from the two records. Every
// configuration-based answer is false, empty or nothing while the configuration is missing.
// The end of validity is worked out once per record or configuration change.
class ItemData {
public:
    // Makes the director's cache of parsed date-time texts (the common start does).
    static void createTimeCache(eng::Director& director);

    static constexpr const char* TIME_ITEM = "timely";
    using MergeList = std::vector<const ItemMergeData*>;

    ItemData(Json serverData, Json configData);

    int getItemId() const;
    int64_t getRealCount() const;
    int64_t getCount() const;
    int64_t getGoodsID() const;
    bool isShowPlus() const;
    // The primary followed by its further instances; empty without further instances.
    std::vector<ItemData*> getPlusItemList();
    const std::vector<std::unique_ptr<ItemData>>& getMultiItems() const { return multi_; }

    bool isMonthCard() const;
    bool isAttried() const;
    int64_t getAttiredId();
    int getAttiredDays() const { return attiredDays_; }
    bool isAttiredForever() const { return attiredForever_; }
    bool isCurrency() const;
    bool isRechargeItem() const;
    bool isCanEquip() const { return isMonthCard(); }
    bool isCanUse() const;
    bool isCanRecycle() const;
    // `recyclePrice` when the item can be recycled, else null.
    Json getRecycleInfo() const;
    bool isVisible() const;
    std::string getItemName() const;
    std::string getItemDesc() const;

    bool isSynMergeData() const { return mergeDataInit; }
    bool isShowMerge() const { return mergeList && !mergeList->empty(); }

    // End of validity as text, "" when the item has none.
    const std::string& getOverTime() const { return overTime_; }
    int64_t getLeftTime() const;
    bool isOverTime() const;
    std::string getLeftTimeDesc() const;
    std::string getLeftTickDesc() const;
    std::string getMonthDesc() const;

    // The end of validity and the expiry of a record with a configuration, without making an item.
    static std::string overTimeOf(const Json& server, const Json& config);
    static bool isOverTimeWith(const Json& server, const Json& config);

    // The record's fields replace the held ones in place (a list sent again mostly repeats them).
    void updateServerData(const Json& record);
    // Also gives the configuration to every further instance.
    void updateConfigData(Json config);
    void addMultiItem(std::unique_ptr<ItemData> instance);
    // Removes the further instance at that position.
    void removeMultiItem(size_t index);

    Json serverData;
    Json configData;
    // Recipes fetched; the recipe list is shared by a kind's instances.
    bool mergeDataInit = false;
    std::shared_ptr<MergeList> mergeList = std::make_shared<MergeList>();

private:
    void computeOverTime();
    // What follows from the record alone, worked out again whenever it is replaced.
    void readServerData();
    std::string configText(const char* key) const;
    bool isTimely() const;

    std::vector<std::unique_ptr<ItemData>> multi_;
    std::string overTime_;
    int64_t overUnix_ = 0;
    int64_t goodsId_ = 0;
    int64_t attiredId_ = 0;
    int attiredDays_ = 0;
    bool attiredForever_ = false;
};
